#pragma once
// Allocations counted by the replaced operator new of AllocCount.cpp: those of threads whose
// Counted() flag is set (a bench sets it on the threads it measures, not on its peers').
#include <atomic>

namespace bench_alloc {

// Allocations of counted threads so far.
long Count();
// Whether this thread's allocations count.
bool& Counted();

}  // namespace bench_alloc
