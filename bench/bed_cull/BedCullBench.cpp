// The bed manager's once-a-second check. Goal: the spawn and cull passes over 100 sleepers (half
// shown near the main player, half waiting far from it, none crossing) within 50 us; it runs
// every second the player is on the home map.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/prestige/BedInfo.h"
#include "features/prestige/beds/BedManager.h"
#include "features/prestige/beds/BedRemoterPlayerInfo.h"
#include "world/entity/controller/AutoCullingManager.h"

namespace {

constexpr int kSleepers = 100;

void BM_BedCull_100Sleepers(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    CullingHooks::MainPlayerPosition = [](engine::Vector3& p) {
        p = {40, 0, 25};
        return true;
    };
    CullingHooks::NpcRemoveSqrDistance = [] { return 900.0f; };
    BedManager& beds = BedManager::CreateInstance();
    for (int i = 0; i < kSleepers; ++i) {
        BedInfo bed;
        bed.Bed.set_playerid(1000 + i);
        const bool near = i % 2 == 0;
        // Near: within a few cells of the player's (20, 12); far: a hundred cells off.
        bed.Posx = near ? 18 + i % 5 : 120 + i;
        bed.Posy = near ? 12 : 120;
        beds.AddAutoCullingData(near, std::make_shared<BedRemoterPlayerInfo>(bed));
    }
    for (auto _ : state) {
        beds.CheckAutoSpawn();
        beds.CheckAutoCulling();
        benchmark::DoNotOptimize(beds.allShowBaseController.size());
    }
    if (beds.allShowBaseController.size() != kSleepers / 2) state.SkipWithError("a sleeper crossed the range");
    engine::DestroyImmediate(beds.gameObject());
    CullingHooks::MainPlayerPosition = nullptr;
    CullingHooks::NpcRemoveSqrDistance = nullptr;
}

}  // namespace

BENCHMARK(BM_BedCull_100Sleepers)->Unit(benchmark::kMicrosecond);
