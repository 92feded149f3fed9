#include "AllocCount.h"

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
void* Allocate(std::size_t n) noexcept {
    if (t_counted) g_allocs.fetch_add(1, std::memory_order_relaxed);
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
