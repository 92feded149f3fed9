// Speed goals of combat: 1,000 skill results of 3 targets each, queued by their delay row and
// run through the frames until every target's hit points are applied, within 2 ms, with no
// allocation per result once the pools are warm (counter allocs_per_result); the nearest-target
// search over 500 fighters under 20 us.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_delaydamageshow.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/combat_records.pb.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/SkillProcess.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"

namespace {
// Atomic because operator new can be called from any thread; relaxed order is enough for a plain
// tally.
std::atomic<long> g_allocs{0};
// Set only around the timed run, so building the world and the warm-up are not counted.
bool g_counting = false;
}  // namespace

// Replaces the global allocation function for the whole program, so allocations made by libraries
// through new are counted too. A request of zero bytes asks malloc for one, because malloc(0) may
// return null and would look like a failure.
void* operator new(std::size_t n) {
    if (g_counting) g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both the plain and the sized delete
// must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kResults = 1000, kTargets = 3, kBaseSkill = 90001;

// A fighter table of plain monsters around the origin, and the main player at its centre.
struct World {
    // The PlayerManager component is added first, because Add registers each fighter through
    // PlayerManager::Instance(). The globals set here point into this World, so a benchmark must
    // clear them before it ends.
    World(int fighters) {
        registry = engine::GameObject::Create("PlayerManager");
        registry->AddComponent<PlayerManager>();
        PlayerManager::characterInfo = &role;
        role.fighterId = "me";
        main = Add("me", eObjectType::MajorCharacter, {0, 0, 0}, role);
        for (int i = 0; i < fighters; ++i) {
            // Monsters turn by 0.37 radians each while the radius cycles through 50 steps from 2.0
            // to 26.5: number 1 stands at radius 2.5, number 50 is back at 2.0.
            const float a = 0.37f * float(i), r = 2.0f + float(i % 50) * 0.5f;
            Add("m" + std::to_string(i), eObjectType::Monster, {r * std::cos(a), 0, r * std::sin(a)}, attrs.emplace_back());
        }
    }
    // Assembles a fighter by hand with just the parts set below. The attributes stay owned by the
    // caller; the controller keeps a pointer to them, so attr must outlive its use.
    BaseController* Add(const std::string& id, eObjectType kind, engine::Vector3 at, BaseAttrInfo& attr) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(id);
        objects.push_back(go);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = kind;
        bc->FighterID = id;
        bc->IsInitial = true;
        bc->CacheTrans = go->transform();
        bc->components = std::make_unique<Components>();
        bc->components->attr = std::make_unique<AttributeInfo>(bc);
        attr.BodyRadius = 0.5f;
        attr.HP = 1000;
        attr.fighterId = id;
        bc->components->attr->mBaseAttrib = &attr;
        go->transform()->SetPosition(at);
        if (kind == eObjectType::MajorCharacter) BaseController::MainCharacter = bc;
        PlayerManager::Instance()->AddRecipients(id, bc);
        return bc;
    }
    RoleInfo role;
    // A deque, because growing it at the end leaves the earlier elements in place and the
    // controllers hold their addresses.
    std::deque<BaseAttrInfo> attrs;
    engine::Ref<engine::GameObject> registry;
    std::vector<engine::Ref<engine::GameObject>> objects;
    BaseController* main = nullptr;
};

void BM_SkillResultsToAppliedHp(benchmark::State& state) {
    auto clock = std::make_shared<engine::VirtualClock>();
    auto prev = engine::SetClock(clock);
    clock->BeginFrame();
    World world(kTargets);
    // The container is built from generated bytes, and the one row that matters is then added by
    // hand.
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    T_base_delaydamageshowContainer delays(a);
    T_base_delaydamageshow row;
    row.SKILLID = kBaseSkill;
    row.SKDAMAGESHOWTYPE = 1;
    row.DAMAGE1DELAY_ = 5;  // 0.5 s
    row.DAMAGE1PERECENT_ = 10;
    delays.list.push_back(row);
    // The lookup gets the address of the row inside the list, so the row must be pushed first.
    delays.dic.Set(kBaseSkill, &delays.list.back());
    LoadConfigManager::DelayDamageShowContainer = &delays;

    std::vector<Com::Message::SkillResultMsg> results(kResults);
    for (int i = 0; i < kResults; ++i) {
        results[i].set_atkfighterid("me");
        results[i].set_skillid(kBaseSkill);
        for (int t = 0; t < kTargets; ++t) {
            auto* e = results[i].add_skilleffect();
            e->set_targetfighterid("m" + std::to_string(t));
            e->set_dmg(10);
            // Hit points run from 900 down to 801 and start again every 100 results, so successive
            // results carry different values.
            e->set_hp(900 - i % 100);
        }
    }
    DamageProcess process;
    auto run = [&] {
        // All the results are queued before the first frame, so their 3,000 target entries wait
        // together.
        for (const auto& r : results) process.InitialSkillDelayDamages("me", kBaseSkill, r);
        // At 30 frames a second the 0.5 s delay takes about 15 frames. The cap of 40, about 1.3 s,
        // only keeps the loop from running on if something never falls due.
        for (int frame = 0; frame < 40 && process.PendingCount() > 0; ++frame) {
            clock->AdvanceReal(1.0 / 30);
            clock->BeginFrame();
            process.Update();
        }
    };
    run();  // warms the pools and the queue's storage
    long allocs = 0, rounds = 0;
    for (auto _ : state) {
        g_allocs = 0;
        g_counting = true;
        run();
        g_counting = false;
        allocs += g_allocs.load();
        ++rounds;
        // Entries still waiting after the 40 frames mean that the time covers unfinished work, so
        // the run is marked as failed.
        if (process.PendingCount() != 0) state.SkipWithError("damage left in the queue");
    }
    // An average over all timed rounds: 500 allocations in 2 rounds of 1,000 results would give
    // 0.25.
    state.counters["allocs_per_result"] = double(allocs) / double(rounds * kResults);
    state.counters["target_hp"] = world.attrs[0].HP;
    // These globals point to locals of this function and must be cleared before those are
    // destroyed. The earlier clock is put back for the benchmarks that follow.
    LoadConfigManager::DelayDamageShowContainer = nullptr;
    PlayerManager::characterInfo = nullptr;
    BaseController::MainCharacter = nullptr;
    engine::SetClock(prev);
}
BENCHMARK(BM_SkillResultsToAppliedHp)->Unit(benchmark::kMicrosecond);

// The main player stands at the origin. By centre distance, 13 of the 50 radii lie within 8.0, so
// 130 of the 500 monsters are in range and the rest must be ruled out.
void BM_NearestTargetOver500Fighters(benchmark::State& state) {
    World world(500);
    SkillProcess::GetNearestTargetInRange(world.main, 8.0f, 1);  // makes every alliance part
    for (auto _ : state) benchmark::DoNotOptimize(SkillProcess::GetNearestTargetInRange(world.main, 8.0f, 1));
    PlayerManager::characterInfo = nullptr;
    BaseController::MainCharacter = nullptr;
}
BENCHMARK(BM_NearestTargetOver500Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace
