#pragma once
// A benchmark program whose run can fail: a bench that could not measure what it is for (the
// client never reached its screen, a feature's data never landed) calls Fail(), and the
// program's main (Main() below, instead of the library's) then exits non-zero, so that the
// brief run of the sanitizer build fails too, not only the benchmark's row of the report.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace bench_main {

inline bool& Failed() {
    static bool failed = false;
    return failed;
}

// Marks the run failed and skips the benchmark with the reason (also on standard error).
inline void Fail(benchmark::State& state, const std::string& why) {
    Failed() = true;
    std::fprintf(stderr, "bench failed: %s\n", why.c_str());
    state.SkipWithError(why.c_str());
    for (auto _ : state) {
    }
}

inline int Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Failed() ? 1 : 0;
}

}  // namespace bench_main
