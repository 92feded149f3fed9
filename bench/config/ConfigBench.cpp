// Table reading speed (goal: 200 MB/s or better for mixed int and string rows) and the full
// start-up load of the demo tables (goal: under 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "config/ByteArray.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_message.h"
#include "engine/Paths.h"

namespace {

// ~50 MB of message rows (ID, TYPE, MSG, PARAM_TYPE, DESC) in 64 table files of ~0.8 MB, the
// size of a large config table.
constexpr int kTables = 64;
// Also the stride between the row ids of neighbouring tables, which keeps them unique across all
// the files.
constexpr int32_t kRowsPerTable = 6'000;

// Built once, on the first call, and kept for the rest of the program. The benchmark calls it
// before its timed loop, so generating the text is not measured.
const std::vector<std::vector<uint8_t>>& MessageTables() {
    static std::vector<std::vector<uint8_t>> tables = [] {
        std::vector<std::vector<uint8_t>> out;
        for (int t = 0; t < kTables; ++t) {
            ByteArray b;
            b.WriteInt(1);
            // The second int of the header must equal the number of rows written below.
            b.WriteInt(kRowsPerTable);
            for (int32_t i = 0; i < kRowsPerTable; ++i) {
                // Row 5 of table 2 gets the id 2 * 6000 + 5 = 12005.
                b.WriteInt(t * kRowsPerTable + i);
                b.WriteInt(i % 7);
                b.WriteUTF("系统消息：玩家{0}获得了稀有道具，恭喜恭喜！message text number " + std::to_string(i));
                b.WriteUTF("int,string");
                b.WriteUTF("a description kept for the table's authors");
            }
            // The bytes are copied out because b ends with this pass of the loop.
            auto s = b.buffer();
            out.emplace_back(s.begin(), s.end());
        }
        return out;
    }();
    return tables;
}

void BM_ReadMessageTables(benchmark::State& state) {
    const auto& tables = MessageTables();
    int64_t total = 0;
    for (const auto& t : tables) total += static_cast<int64_t>(t.size());
    std::vector<std::unique_ptr<T_base_messageContainer>> built(tables.size());
    for (auto _ : state) {
        for (size_t i = 0; i < tables.size(); ++i) {
            // Reads from the static tables, which outlive both the reader and the containers.
            ByteArray b = ByteArray::View(tables[i]);
            built[i] = std::make_unique<T_base_messageContainer>(b);
        }
        benchmark::DoNotOptimize(built.data());
        // Freeing the containers is kept out of the timing. Left to the next pass, the assignment
        // to built[i] would destroy the old container inside the measured part.
        state.PauseTiming();
        for (auto& t : built) t.reset();
        state.ResumeTiming();
    }
    // Iterations times the size of all tables, from which the library derives the bytes per
    // second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * total);
}
BENCHMARK(BM_ReadMessageTables)->Unit(benchmark::kMillisecond);

void BM_StartUpLoadOfTheDemoTables(benchmark::State& state) {
    engine::paths::SetPackageFolder(std::filesystem::path(CORV_BINARY_DIR) / "package");
    engine::paths::SetDataFolder(std::filesystem::temp_directory_path() / "bench_config_data");
    for (auto _ : state) {
        // Resets the tables before each load, so that no pass starts from the result of the one
        // before.
        LoadConfigManager::ResetTables();
        config::ConfigFileFetcher fetcher;
        LoadConfigManager manager;
        manager.SetFetcher(&fetcher);
        manager.LoadFromLocal();
        // Loading advances through fetcher.Update(), so the loop stands in for the frame loop; the
        // cap of 1,000 ends a load that neither completes nor fails.
        int frames = 0;
        while (!manager.isLoadComplate() && !manager.hasLoadFailed() && frames++ < 1000) fetcher.Update();
        // Covers a reported failure as well as running out of frames.
        if (!manager.isLoadComplate()) state.SkipWithError("demo tables did not load");
    }
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_StartUpLoadOfTheDemoTables)->Unit(benchmark::kMillisecond);

}  // namespace
