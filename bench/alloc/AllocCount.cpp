#include "AllocCount.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocs{0};
thread_local bool t_counted = false;
}  // namespace

namespace bench_alloc {
long Count() { return g_allocs.load(std::memory_order_relaxed); }
bool& Counted() { return t_counted; }
}  // namespace bench_alloc

// Every plain form is replaced, so that nothing allocated here is freed by another allocator's
// delete (the library's temporary buffers use the nothrow form, for one).
namespace {
// CORV_ALLOC_TRACE=1 in the environment: a backtrace on standard error for every counted
// allocation, to find where a frame's allocations come from (symbols with addr2line or -rdynamic).
bool TraceWanted() {
    static const bool on = std::getenv("CORV_ALLOC_TRACE") != nullptr;
    return on;
}

void Trace(std::size_t n) noexcept {
    thread_local bool inside = false;  // backtrace() itself may allocate the first time
    if (inside) return;
    inside = true;
    void* frames[32];
    const int depth = backtrace(frames, 32);
    char line[64];
    const int len = snprintf(line, sizeof line, "-- counted allocation of %zu bytes\n", n);
    if (len > 0 && write(2, line, size_t(len)) < 0) {
    }
    backtrace_symbols_fd(frames, depth, 2);
    inside = false;
}

void* Allocate(std::size_t n) noexcept {
    if (t_counted) {
        g_allocs.fetch_add(1, std::memory_order_relaxed);
        if (TraceWanted()) Trace(n);
    }
    return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Allocate(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
