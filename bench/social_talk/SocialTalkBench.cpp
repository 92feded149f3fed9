// One private line into a stored conversation of 2,000 lines: the store reads, deciphers and
// parses the whole file, appends and writes it again, on the main thread. Goal: within 30 ms.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "features/social/ChatDataSaver.h"

namespace {

void BM_LineIntoTwoThousandLineTalk(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "corv_talk_XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(tmpl.data());
    engine::paths::SetDataFolder(dir);
    ChatDataSaver saver;
    const std::string key = "1001_2002";
    SaveChatData record{key, {}};
    for (int i = 0; i < 2000; ++i)
        record.talkList.push_back({i % 2 == 0, 1700000000 + i, "第" + std::to_string(i) + "句话 [ff0000]hello[-] @ef001"});
    const std::string text = *ChatDataSaver::Encode(record, ChatDataSaver::RecordKey());
    const TalkData line{true, 1700002000, "新的一句"};
    for (auto _ : state) {
        state.PauseTiming();
        engine::files::WriteAllText(saver.FileOf(key), text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(saver.Save(key, line));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LineIntoTwoThousandLineTalk)->Unit(benchmark::kMillisecond);

}  // namespace
