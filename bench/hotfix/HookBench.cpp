/*
 * Times the same small addition called plainly, through a hook with an empty slot and through a
 * hook with a filled one, so that the differences show what the hook costs.
 */
#include <benchmark/benchmark.h>

#include "hotfix/FillSlot.h"
#include "hotfix/Hook.h"

namespace {

struct Counter {
    int n = 0;
    // Without noinline the compiler could fold the call away and leave nothing to compare.
    [[gnu::noinline]] int Plain(int x) { return n += x; }
    [[gnu::noinline]] int Hooked(int x) {
        CORV_HOTFIX_HOOK(int, "__Bench_Counter__Hooked_Int32_Int32__Delegate", this, x);
        return n += x;
    }
};

void BM_PlainCall(benchmark::State& state) {
    Counter c;
    for (auto _ : state) benchmark::DoNotOptimize(c.Plain(1));
}
BENCHMARK(BM_PlainCall);

void BM_EmptySlotCall(benchmark::State& state) {
    Counter c;
    for (auto _ : state) benchmark::DoNotOptimize(c.Hooked(1));
}
BENCHMARK(BM_EmptySlotCall);

void BM_FilledSlotCall(benchmark::State& state) {
    // The text must equal the one in Hooked, or another slot is filled. It is cleared afterwards
    // so that later calls find it empty again.
    hotfix::FillSlot<int(void*, int)>("__Bench_Counter__Hooked_Int32_Int32__Delegate", [](void*, int x) { return x; });
    Counter c;
    for (auto _ : state) benchmark::DoNotOptimize(c.Hooked(1));
    hotfix::ClearSlot("__Bench_Counter__Hooked_Int32_Int32__Delegate");
}
BENCHMARK(BM_FilledSlotCall);

}  // namespace
