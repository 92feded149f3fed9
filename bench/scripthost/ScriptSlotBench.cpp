// Goal: a filled slot calling a C# replacement with two ints at 1 M calls/s or better.
#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptBackend.h"

namespace {

struct Adder {
    // Kept out of line so that the timed loop makes a real call through the hook. The body
    // subtracts, so the result shows which code ran: Add(2, 1) is 3 from the replacement and 1
    // from here.
    [[gnu::noinline]] static int Add(int a, int b) {
        CORV_HOTFIX_HOOK(int, "__Bench_Adder__Add_Int32_Int32_Int32__Delegate", nullptr, a, b);
        return a - b;
    }
};

void BM_ScriptReplacementTwoInts(benchmark::State& state) {
    // Benchmark functions can be entered several times, so the domain is set up once.
    static bool ready = [] {
        ILH::ScriptBackend* b = ILH::GetScriptBackend();
        b->CreateDomain();
        b->LoadAssembly(engine::files::ReadAllBytes(CORV_BENCH_SCRIPT).value());
        b->Invoke("BenchScript", "Fill", {});
        return Adder::Add(2, 1) == 3;
    }();
    if (!ready) {
        state.SkipWithError("the script did not fill the slot");
        return;
    }
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Adder::Add(i++, 1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScriptReplacementTwoInts);

}  // namespace
