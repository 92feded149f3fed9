// The boss data's and the graves' repeated work. Goals: InitBossData over 5,000 scene-monster rows
// within 2 ms (it runs at login and on every boss table refresh); one frame of 100 graves, each
// due for its once-a-second update, within 50 us (graves run every frame on boss maps). The boss
// panel: 60 list entries filled and the 60 cards' one-second tick within 0.5 ms (a page change
// refills the list); the panel's frame when no second is due within 5 us (it runs every frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../BenchBrief.h"
#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/boss/views/BossGraveControllerComponent.h"
#include "features/boss/views/BossGraveManagerComponent.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/BossLinks.h"
#include "features/boss/views/Pad_BossNew.h"
#include "engine/Clock.h"
#include "engine/template/Template.h"
#include "engine/object/Transform.h"
#include "uikit/UIGrid.h"
#include "hotfix/manager/GeneralComponents.h"
#include "world/player/WorldManager.h"
#include "features/boss/Pad_BossData.h"
#include "ui/PadDataManager.h"

namespace {

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

void BM_InitBossDataOf5000Rows(benchmark::State& state) {
    const int rows = bench_brief::Size(5000, 500);
    std::string csv = "SCENE_MONSTER_ID,MONSTER_ID,SCENE_TYPE,SCENE_ID,TYPE,RELIVE_TIME,MONSTER_TYPE,BOSS_SHOW_TYPE,REFRESH_TIME\n";
    // Every boss kind in turn, most rows plain monsters as in the real table.
    for (int i = 0; i < rows; ++i) {
        const int show = i % 4 == 0 ? 1 + (i / 4) % 7 : 0;
        csv += S(10000 + i) + ",50," + S(i % 4) + "," + S(1 + i % 30) + ",0,60000," + S(show == 5 ? 8 : 10) + "," + S(show) +
               ",\"12,0;20,0\"\n";
    }
    Store<T_base_scene_monster>("SceneMonsterContainer", csv);
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL\n50,50\n");
    PadDataManager::DisposAll();
    Pad_BossData& data = Pad_BossData::Instance();
    for (auto _ : state) {
        data.InitBossData();
        benchmark::DoNotOptimize(data.WildBoss.size());
    }
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_InitBossDataOf5000Rows)->Unit(benchmark::kMicrosecond);

void BM_FrameOf100Graves(benchmark::State& state) {
    // One runtime and world for every run of the benchmark (the world manager is a singleton).
    static engine::testing::RuntimeFixture rt;
    TimerManager::Main().SetServerTime(int64_t(1700000000) * 1000);
    InstallBossLinks();
    BossGraveManagerComponent::MainPlayerPos = [](engine::Vector3& p) {
        p = {0, 0, 0};
        return true;
    };
    if (!WorldManager::Instance()) engine::GameObject::Create("SceneRoot")->AddComponent<WorldManager>();
    BossGraveManagerComponent* graves = BossGraveManagerComponent::Instance();
    if (!graves) {
        state.SkipWithError("no grave manager");
        return;
    }
    T_base_scene_monster row;
    row.NAME = "狼王";
    T_base_monster mon;
    const int count = bench_brief::Size(100, 10);
    std::vector<BossGraveControllerComponent*> all;
    for (int i = 0; i < count; ++i) {
        const std::string id = "m_" + S(i);
        graves->AddBossGrave(id, row, mon, 1700000000 + 3600 + i, {float(i % 20), 0, float(i / 20)});
        GeneralObjectController* bc = graves->Grave(id);
        // Each grave with its model and head text's state, as after its load.
        BossGraveManagerComponent::MainOf(bc)->OnLoadAssetSuccess(true, i, engine::GameObject::Create("model", bc->transform()), "");
        all.push_back(BossGraveManagerComponent::MainOf(bc));
    }
    for (auto _ : state) {
        for (BossGraveControllerComponent* g : all) g->updatetimer = 0;
        graves->OnUpdate();
        benchmark::DoNotOptimize(graves->Count());
    }
    BossGraveManagerComponent::MainPlayerPos = nullptr;
    graves->OnDispose();
    rt.Frames(1);
}
BENCHMARK(BM_FrameOf100Graves)->Unit(benchmark::kMicrosecond);

// The panel as its template ships, over 60 wild bosses (each dead, so each card counts down).
Pad_BossNew* BossPanel(engine::testing::RuntimeFixture& rt) {
    (void)rt;
    std::string csv = "SCENE_MONSTER_ID,MONSTER_ID,SCENE_ID,NAME,POS,RELIVE_TIME,BOSS_SHOW_TYPE\n";
    const int count = bench_brief::Size(60, 6);
    for (int i = 0; i < count; ++i) csv += S(2000 + i) + ",50,1,boss,\"10,20\",3600000,3\n";
    Store<T_base_scene_monster>("SceneMonsterContainer", csv);
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL\n50,50\n");
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/boss/views/ui/Pad_Boss.json");
    if (!t) return nullptr;
    engine::Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    engine::Ref<Pad_BossNew> pad = go->GetComponent<Pad_BossNew>();
    if (!pad) return nullptr;
    pad->CurrentToggleIndex = 3;
    return pad.get();
}

void BM_BossPanelFillsSixtyEntriesAndTicksThem(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    TimerManager::Main().SetServerTime(int64_t(1700000000) * 1000);
    Pad_BossNew* pad = BossPanel(rt);
    if (!pad) {
        state.SkipWithError("no boss panel template (CORV_SOURCE_DIR)");
        return;
    }
    std::vector<engine::Ref<BossIns>> cards;
    for (auto _ : state) {
        pad->InitWildBoss();
        auto grid = pad->BossGrid->transform();
        cards.clear();
        for (int i = 0; i < grid->childCount(); ++i)
            if (auto card = grid->GetChild(i)->gameObject()->GetComponent<BossIns>()) cards.push_back(card);
        for (auto& card : cards) {
            card->t = -10;  // its second is due
            card->_reliveLeftTime = 100;
            card->Update();
        }
        benchmark::DoNotOptimize(cards.size());
    }
    engine::Destroy(pad->gameObject());
    rt.Frames(1);
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_BossPanelFillsSixtyEntriesAndTicksThem)->Unit(benchmark::kMicrosecond);

void BM_BossPanelFrameWithoutATick(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    Pad_BossNew* pad = BossPanel(rt);
    if (!pad) {
        state.SkipWithError("no boss panel template (CORV_SOURCE_DIR)");
        return;
    }
    for (auto _ : state) {
        pad->t = engine::Time().realtimeSinceStartup();  // no second due
        pad->Update();
        benchmark::DoNotOptimize(pad->LeftTime);
    }
    engine::Destroy(pad->gameObject());
    rt.Frames(1);
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_BossPanelFrameWithoutATick)->Unit(benchmark::kMicrosecond);

}  // namespace
