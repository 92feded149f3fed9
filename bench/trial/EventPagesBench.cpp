// The team, goddess and guild feast pages of the instance guide and the goddess result page.
// Goals: each page's frame without a once-a-second tick within 5 us, since they run every frame
// inside the instance; the goddess damage ranking of 50 rows drawn within 0.2 ms, since it is
// redrawn at every ranking push.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/trial/views/GS_Goddess.h"
#include "features/trial/views/GS_GoddessEnd.h"
#include "features/trial/views/GS_GuildFeast.h"
#include "features/trial/views/Team_Battle.h"
#include "protocol/proto/guild_escort.pb.h"

namespace {

// Measures single frames of four event pages and the redraw of the goddess ranking, without
// running the instance around them. Each benchmark cuts its page out of a panel template as a
// standalone object, sets the page's fields or the shared data by hand, and then calls one method
// of the page in the timed loop. Three of the pages share one templated routine, while the feast
// page and the ranking need their own preparation. Server clock, text source and ranking are
// process-wide, so the order of setting up, looping and clearing matters.
constexpr int64_t kBenchNowS = 1700000000;

// Template paths are relative to the source root: CORV_SOURCE_DIR if set, otherwise the working
// directory.
std::filesystem::path EventSourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// The page node of a panel template, as a root of its own, active.
engine::Ref<engine::GameObject> PageOf(const char* file, const char* node) {
    auto t = engine::Template::Load(EventSourceDir() / file);
    if (!t) return {};
    engine::Ref<engine::GameObject> whole = t->Instantiate();
    engine::Ref<engine::Transform> page = whole ? whole->transform()->Find(node) : engine::Ref<engine::Transform>();
    // The page has to leave its parent before the panel is destroyed, or it would be destroyed
    // along with it.
    if (page) page->SetParent({}, false);
    // Runs ahead of the null check on the page, so the panel is also released when the node is not
    // found.
    if (whole) engine::DestroyImmediate(engine::Ref<engine::Object>(whole));
    if (!page) return {};
    page->gameObject()->SetActive(true);
    return page->gameObject();
}

constexpr const char* kGuideFile = "src/features/instance/guide/ui/Pad_CopyGuide.json";

template <class Page>
void FrameWithoutTick(benchmark::State& state, const char* file, const char* node) {
    // A static in a template exists once per Page type; it is built at the first call and kept
    // while the library repeats the benchmark.
    static engine::testing::RuntimeFixture rt;
    // The constant is in seconds and the clock takes milliseconds, giving 1700000000000; that
    // exceeds 32 bits, hence the int64_t constant.
    TimerManager::Main().SetServerTime(kBenchNowS * 1000);
    // Texts come back as group and key joined by a dot, "a" and "b" giving "a.b", so no language
    // table has to be loaded.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    engine::Ref<engine::GameObject> go = PageOf(file, node);
    engine::Ref<Page> page = go ? go->GetComponent<Page>() : engine::Ref<Page>();
    // One check for three failures: the template does not load, the node is not in it, or the node
    // lacks the component.
    if (!page) {
        state.SkipWithError("no page in the template");
        return;
    }
    page->isCounting = true;
    page->cacheTime = 1e9f;  // the last tick lies less than a second back
    // Nothing is reset between iterations, so a frame starts from the state the previous one left.
    for (auto _ : state) page->Update();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    common::GameTexts::SetLanguage(nullptr);
}

void BM_TeamPageFrameWithoutTick(benchmark::State& state) { FrameWithoutTick<Team_Battle>(state, kGuideFile, "team_Battle"); }
BENCHMARK(BM_TeamPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

void BM_GoddessPageFrameWithoutTick(benchmark::State& state) { FrameWithoutTick<GS_Goddess>(state, kGuideFile, "Gs_Goddess"); }
BENCHMARK(BM_GoddessPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

// This page lives in the end panel's template, not in the guide's, so it passes its own path.
void BM_GoddessEndPageFrameWithoutTick(benchmark::State& state) {
    FrameWithoutTick<GS_GoddessEnd>(state, "src/features/instance/guide/ui/pad_CopyEnd.json", "GoddessEnd");
}
BENCHMARK(BM_GoddessEndPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

// The feast page has no tick of its own: its clock and notices run every frame.
void BM_FeastPageFrame(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    TimerManager::Main().SetServerTime(kBenchNowS * 1000);
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    engine::Ref<engine::GameObject> go = PageOf(kGuideFile, "GS_GuildFeast");
    engine::Ref<GS_GuildFeast> page = go ? go->GetComponent<GS_GuildFeast>() : engine::Ref<GS_GuildFeast>();
    if (!page) {
        state.SkipWithError("no feast page in the template");
        return;
    }
    // The end lies at 1700001800 and the question at 1700000600, 30 and 10 minutes after the
    // server time set above, so both are still ahead when the loop starts. Both values fit in an
    // int32_t.
    page->_endTime = int32_t(kBenchNowS) + 1800;
    page->_questionStartTime = int32_t(kBenchNowS) + 600;
    for (auto _ : state) page->Update();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    common::GameTexts::SetLanguage(nullptr);
}
BENCHMARK(BM_FeastPageFrame)->Unit(benchmark::kMicrosecond);

void BM_GoddessRankingOf50Rows(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = PageOf(kGuideFile, "Gs_Goddess");
    engine::Ref<GS_Goddess> page = go ? go->GetComponent<GS_Goddess>() : engine::Ref<GS_Goddess>();
    if (!page) {
        state.SkipWithError("no goddess page in the template");
        return;
    }
    // Row 0 gets rank 1 with 1000000 damage and row 49 gets rank 50 with 510000, so damage falls
    // strictly as the rank number rises and the list is already in order.
    std::vector<Com::Message::ProtectGoddessDmgRankMsg> rank(50);
    for (int32_t i = 0; i < 50; ++i) {
        rank[size_t(i)].set_rank(i + 1);
        rank[size_t(i)].set_playername("守护者" + std::to_string(i + 1));
        rank[size_t(i)].set_dmg(1000000 - 10000 * i);
    }
    // UpdataRankMsg takes no arguments, so the ranking is handed over through the shared battle
    // data before the loop; the empty list afterwards keeps it from reaching later benchmarks.
    Pad_CopyBattleData::Instance().GoddessDmgRank(rank);
    for (auto _ : state) page->UpdataRankMsg();
    Pad_CopyBattleData::Instance().GoddessDmgRank({});
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_GoddessRankingOf50Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
