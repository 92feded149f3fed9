// The guild boss, Yuangu boss, corps battle, wedding and Mszc pages of the instance guide, the
// cross-server boss result page, and the cross-server boss page's rows. Goals: each page's frame
// without a once-a-second tick within 5 us, since they run every frame inside the instance; 30
// cross-boss rows drawn (each row's name, level, revival countdown and place, then the grid laid
// out) within 0.2 ms, since the rows are redrawn whenever a boss dies or revives.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchTables.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/trial/views/GS_CorpsBattle.h"
#include "features/trial/views/GS_CrossBoss.h"
#include "features/trial/views/GS_CrossBossEnd.h"
#include "features/trial/views/GS_GuildBoss1.h"
#include "features/trial/views/GS_GuildBoss2.h"
#include "features/trial/views/GS_MarryTip.h"
#include "features/trial/views/GS_Mszc.h"
#include "uikit/UIGrid.h"

namespace guildeventbench {
namespace {

// Measures idle frames of six event pages and the drawing of 30 cross-boss rows. For the idle
// frames a shared routine extracts the page from its template, lets a small callback set that
// page's countdown fields, and times Update alone. The row benchmark instead stores a monster
// table, fills the page's row pool once, and times writing the rows together with the grid layout.
// Both paths set the server clock and the text source first and clear the text source at the end.
constexpr int64_t kGuildBenchNowS = 1700000000;
constexpr const char* kGuide = "src/features/instance/guide/ui/Pad_CopyGuide.json";
constexpr const char* kEnd = "src/features/instance/guide/ui/pad_CopyEnd.json";

// Loads the whole panel, finds the named node and returns it as an active root object. An empty
// reference stands for a template that does not load or a node that is not found, and callers turn
// it into a skipped benchmark.
engine::Ref<engine::GameObject> Node(const char* file, const char* node) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / file);
    if (!t) return {};
    engine::Ref<engine::GameObject> whole = t->Instantiate();
    engine::Ref<engine::Transform> page = whole ? whole->transform()->Find(node) : engine::Ref<engine::Transform>();
    // Detaching comes before destroying the panel, since children are destroyed with their parent.
    if (page) page->SetParent({}, false);
    if (whole) engine::DestroyImmediate(engine::Ref<engine::Object>(whole));
    if (!page) return {};
    page->gameObject()->SetActive(true);
    return page->gameObject();
}

// Has to run before the page is built, so that code run on activation already finds the clock and
// the texts. The clock takes milliseconds, hence the factor 1000.
void Setup() {
    TimerManager::Main().SetServerTime(kGuildBenchNowS * 1000);
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
}

// A frame of a page whose countdowns all run and whose last tick lies less than a second back.
template <class Page, class Arm>
void IdleFrame(benchmark::State& state, const char* file, const char* node, Arm arm) {
    static engine::testing::RuntimeFixture rt;
    Setup();
    engine::Ref<engine::GameObject> go = Node(file, node);
    engine::Ref<Page> page = go ? go->GetComponent<Page>() : engine::Ref<Page>();
    if (!page) {
        state.SkipWithError("no page in the template");
        return;
    }
    // The callback comes after the page was activated, so its values replace whatever activation
    // left in those fields, and it runs once, outside the timing.
    arm(*page);
    for (auto _ : state) page->Update();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    common::GameTexts::SetLanguage(nullptr);
}

// Used as the time of the last tick. It lies far ahead of the run's clock, so the time elapsed
// since then is negative and stays below one second: at 5 s it is 5 - 1e9.
constexpr float kRecent = 1e9f;

void BM_FundBossPageFrameWithoutTick(benchmark::State& state) {
    IdleFrame<GS_GuildBoss1>(state, kGuide, "GS_FundBoss", [](GS_GuildBoss1& p) {
        // This page keeps three countdowns, each with its own flag and its own last-tick time. All
        // six fields are set, because a countdown left with an old tick time could come due inside
        // the loop.
        p.isCounting = p.isBossCounting = p.isDropCounting = true;
        p.cacheTime = p.cacheBossTime = p.cacheDropTime = kRecent;
    });
}
BENCHMARK(BM_FundBossPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

void BM_YuanGuPageFrameWithoutTick(benchmark::State& state) {
    IdleFrame<GS_GuildBoss2>(state, kGuide, "GS_YuanGuBoss", [](GS_GuildBoss2& p) {
        p.isCounting = true;
        p.cacheTime = kRecent;
    });
}
BENCHMARK(BM_YuanGuPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

void BM_CorpsPageFrameWithoutTick(benchmark::State& state) {
    IdleFrame<GS_CorpsBattle>(state, kGuide, "Gs_CorpsBattle", [](GS_CorpsBattle& p) {
        p.isCounting = true;
        p.cacheTime = kRecent;
    });
}
BENCHMARK(BM_CorpsPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

void BM_WeddingPageFrameWithoutTick(benchmark::State& state) {
    IdleFrame<GS_MarryTip>(state, kGuide, "GS_Marry", [](GS_MarryTip& p) {
        p.isCounting = true;
        p.cacheTime = kRecent;
    });
}
BENCHMARK(BM_WeddingPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

void BM_MszcPageFrameWithoutTick(benchmark::State& state) {
    IdleFrame<GS_Mszc>(state, kGuide, "GS_mszc", [](GS_Mszc& p) {
        // Two countdown flags are raised here, but there is a single last-tick time to set.
        p.isAllCounting = p.isTipCounting = true;
        p.cacheTime = kRecent;
    });
}
BENCHMARK(BM_MszcPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

// Takes its node from the end panel's template, unlike the other idle pages, which come from the
// guide's.
void BM_CrossBossEndPageFrameWithoutTick(benchmark::State& state) {
    IdleFrame<GS_CrossBossEnd>(state, kEnd, "CrossBoss", [](GS_CrossBossEnd& p) {
        p.isCounting = true;
        p.cacheTime = kRecent;
    });
}
BENCHMARK(BM_CrossBossEndPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

void BM_CrossBossThirtyRowsDrawn(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    Setup();
    std::string rows = "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,WORLD_LEVEL\n";
    // The position contains a comma and is therefore quoted to stay one CSV field: i = 3 gives
    // 2604,70,1,魔将,"30,20",80.
    for (int i = 0; i < 30; ++i) rows += std::to_string(2601 + i) + ",70,1,魔将,\"" + std::to_string(10 * i) + ",20\",80\n";
    // The table is stored before the page is built and before any row is drawn, so the ids passed
    // to SetInfo have their monster rows.
    bench_tables::Store<T_base_scene_monster>("SceneMonsterContainer", rows);
    engine::Ref<engine::GameObject> go = Node(kGuide, "GS_CrossBoss");
    engine::Ref<GS_CrossBoss> page = go ? go->GetComponent<GS_CrossBoss>() : engine::Ref<GS_CrossBoss>();
    // The row template and the grid are checked along with the page because the pool call below
    // dereferences both.
    if (!page || !page->tempCrossBoss || !page->BossGrid) {
        state.SkipWithError("no boss page or row template in the template");
        return;
    }
    // Growing the pool before the loop keeps the creation of rows out of the timing. The callback
    // tells the pool which component of a new row object to keep in the list.
    page->GrowPool(page->_bossList, 30, page->tempCrossBoss->gameObject(), page->BossGrid->transform(),
                   [](engine::Ref<engine::GameObject> row) { return row->GetComponent<TempCrossBoss>(); });
    for (auto _ : state) {
        // The pool index selects the table row, so ids run from 2601 to 2630 and must stay in step
        // with the CSV above; the last row gets 2630, 2900 and 29. Empty pool entries are skipped.
        for (size_t i = 0; i < page->_bossList.size(); ++i)
            if (page->_bossList[i]) page->_bossList[i]->SetInfo(2601 + int32_t(i), int32_t(100 * i), int32_t(i));
        // One layout pass follows after all rows are written and counts towards the measured time.
        page->BossGrid->Reposition();
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    common::GameTexts::SetLanguage(nullptr);
}
BENCHMARK(BM_CrossBossThirtyRowsDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace guildeventbench
