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

void* operator new(std::size_t n) {
    if (t_counted) g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
