// The boss data's and the graves' repeated work. Goals: InitBossData over 5,000 scene-monster rows
// within 2 ms (it runs at login and on every boss table refresh); one frame of 100 graves, each
// due for its once-a-second update, within 50 us (graves run every frame on boss maps).
#include <benchmark/benchmark.h>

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
#include "features/boss/views/BossLinks.h"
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

}  // namespace
