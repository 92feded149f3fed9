// The update's list work: a server list and a local list of 20,000 entries each read and
// compared (goal: 20 ms or less for both reads and the comparison).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

namespace {

std::string MakeList(int n, int changeEvery) {
    std::string s = "filename,md5text,fileSize,priority\r\n";
    s.reserve(size_t(n) * 64);
    for (int i = 0; i < n; ++i) {
        s += "/texture/bundle_" + std::to_string(i) + ".corvpak,";
        s += (changeEvery && i % changeEvery == 0) ? "ffffffffffffffffffffffffffffffff" : "0123456789abcdef0123456789abcdef";
        s += "," + std::to_string(1000 + i) + "," + std::to_string(i % 5) + "\n";
    }
    return s;
}

void BM_TwoListsOf20000ReadAndCompared(benchmark::State& state) {
    engine::SetStderrLevel(engine::LogLevel::Error);
    const std::string server = MakeList(20000, 10);
    const std::string local = MakeList(20000, 0);
    for (auto _ : state) {
        GameFileList s = UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(server, 0);
        GameFileList l = UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(local, 1);
        auto r = UpdateStep_CompareAndLoadFiles::Compare(s, l, 2);
        benchmark::DoNotOptimize(r.nowList.size());
    }
}
BENCHMARK(BM_TwoListsOf20000ReadAndCompared)->Unit(benchmark::kMillisecond);

}  // namespace
