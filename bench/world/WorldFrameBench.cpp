// One world frame: 200 objects walking server paths (state graph and movement part each), the
// main player's update and the drop pass over 50 drops, on the virtual clock. Goal: under 1 ms
// on one core with no heap allocation once the walks are under way (the allocs counter
// is the count per frame).
#include <benchmark/benchmark.h>

#include "../BenchBrief.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/player/DropItemController.h"
#include "world/player/DropItemManager.h"
#include "world/player/Locomotor.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"

namespace {
std::atomic<long> g_allocs{0};
std::atomic<bool> g_counting{false};
}  // namespace

void* operator new(std::size_t n) {
    if (g_counting) g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSide = 512, kWalkers = 200, kDrops = 50;

template <class C>
C* MakeObject(const std::string& name, engine::Vector3 at, eObjectType type) {
    auto body = engine::GameObject::Create(name);
    C* bc = body->AddComponent<C>().get();
    bc->ObType = type;
    bc->MainObject = body;
    bc->CacheTrans = body->transform();
    bc->InitComponents();
    bc->IsInitial = true;
    bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    bc->sg->Start();
    bc->SetPosition(at);
    return bc;
}

void BM_WorldFrame_200WalkersPlayerAnd50Drops(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    mapfile::Grid g;
    g.cols = g.rows = kSide;
    g.width = g.height = kSide * 25;
    g.cells.assign(size_t(kSide) * kSide, 7);
    Astar::Init(g);
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 1;
    maps.MapWidth = g.width;
    maps.MapHeight = g.height;
    WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };

    PlayController* player = MakeObject<PlayController>("Player", {256.5f, 0, 256.5f}, eObjectType::MajorCharacter);
    std::vector<BaseController*> walkers;
    std::vector<BaseAttrInfo> attrs(kWalkers);
    for (int i = 0; i < kWalkers; ++i) {
        const float row = float(i * 2 % kSide) + 0.5f;
        BaseController* bc = MakeObject<MovCharacterController>("walker" + std::to_string(i), {1.5f, 0, row},
                                                                eObjectType::Monster);
        attrs[size_t(i)].MOVE_SPEED = 125;  // 5 world units a second
        if (bc->components->attr) bc->components->attr->mBaseAttrib = &attrs[size_t(i)];
        // A server path along the row, long enough to outlast the measurement.
        std::vector<MapGrid> path;
        for (int c = 2; c < kSide - 1; ++c) {
            MapGrid p;
            p.X = c * 25;
            p.Y = int32_t(row) * 25;
            path.push_back(p);
        }
        if (auto* loco = dynamic_cast<Locomotor*>(bc->components->locomotor.get())) loco->SyncServerMove(path, 0);
        walkers.push_back(bc);
    }
    auto dropRoot = engine::GameObject::Create("DropRoot");
    DropItemManager* drops = dropRoot->AddComponent<DropItemManager>().get();
    DropItemManager::MonsterPlace = [](const std::string&) -> std::optional<DropItemManager::MonsterWhere> {
        DropItemManager::MonsterWhere w;
        w.recordPos = {300, 0, 300};
        return w;
    };
    for (int i = 0; i < kDrops; ++i) {
        auto d = std::make_shared<dropItem>();
        d->DropID = "d" + std::to_string(i);
        d->FighterID = "m" + std::to_string(i % 10);
        d->Type = 1;
        d->Num = 1;
        drops->AddDropItem(d);
    }
    // Walks under way and first checks done: the warm-up frames run what a measured frame runs
    // (each mover's first step sizes its lists).
    for (int f = 0; f < 20; ++f) {
        for (BaseController* bc : walkers) bc->UpdateController();
        rt.Frames(1, 0.02f);
    }

    long allocs = 0, frames = 0;
    for (auto _ : state) {
        g_counting = true;
        const long before = g_allocs.load();
        // The object managers' per-frame tick, then the engine frame (player, drops).
        for (BaseController* bc : walkers) bc->UpdateController();
        rt.Frames(1, 0.02f);
        allocs += g_allocs.load() - before;
        g_counting = false;
        ++frames;
    }
    state.counters["allocs"] = benchmark::Counter(double(allocs) / double(frames ? frames : 1));
    state.counters["drops"] = double(drops->DropItems.Count());
    // The walkers really walk: the first has left its start cell.
    state.counters["walked"] = walkers[0]->Position().x - 1.5f;
    (void)player;
    DropItemManager::MonsterPlace = nullptr;
    WorldObjectHooks::MakeLocomotor = nullptr;
    MapManager::DestroyInstance();
    Astar::Clear();
}
BENCHMARK(BM_WorldFrame_200WalkersPlayerAnd50Drops)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(bench_brief::Size(300, 20));

}  // namespace
