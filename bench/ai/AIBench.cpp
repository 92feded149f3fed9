// Speed goals of the auto-play: a frame of the manager with an auto-fight act among 500
// monsters (path tests cached after the first choice) under 50 us; one target choice over the
// 500 with cached path tests; 100 follower minds stepped under 100 us.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "world/ai/AImgr.h"
#include "world_ai/FakeAIWorld.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

namespace {


// An open map, the main player at its centre and 500 monsters around it.
struct Scene {
    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>();
    std::shared_ptr<engine::Clock> prev;
    std::vector<engine::Ref<engine::GameObject>> bodies;
    FakeWorld world;
    BaseController* major = nullptr;
    AImgr* ai = nullptr;

    // The clock is installed before the first Spawn, so the bodies and the manager come to life
    // under virtual time. AImgr::World is a static pointer to this scene's own member, so only one
    // Scene may be alive at a time.
    explicit Scene(int monsters) {
        prev = engine::SetClock(clock);
        clock->BeginFrame();
        OpenGround(200);
        major = Spawn("me", eObjectType::MajorCharacter, 100, 100);
        world.major = major;
        world.autoGame = true;
        world.autoPickMap = true;
        AImgr::World = &world;
        for (int i = 0; i < monsters; ++i) {
            // Places the monsters on a spiral whose radius repeats every 40: i = 0 stands at (103,
            // 100), i = 39 at radius 22.5, and i = 40 is back at radius 3 but at another angle.
            // The layout is the same in every run, so figures can be compared.
            const float a = 0.37f * float(i), r = 3.0f + float(i % 40) * 0.5f;
            BaseController* m = Spawn("m" + std::to_string(i), eObjectType::Monster, 100 + r * std::cos(a), 100 + r * std::sin(a));
            m->SetAllianceType(::AllianceType::EnemyMonster);
            world.monsters.push_back(AIMonsterView{m, 1000 + i, 0, "", true});
        }
        // The player's components own the manager; ai is a borrowed pointer to it. The downcast
        // holds because the object was made as an AImgr on the line above it.
        major->components->aiMgr = std::make_unique<AImgr>(major);
        ai = static_cast<AImgr*>(major->components->aiMgr.get());
    }
    // The bodies go first, while the world, the map and the virtual clock are still in place.
    // World is then cleared because the member it points to dies with the scene, and the former
    // clock is put back for the next benchmark.
    ~Scene() {
        for (auto& go : bodies) engine::DestroyImmediate(go);
        AImgr::World = nullptr;
        Astar::Clear();
        engine::SetClock(prev);
    }
    // The returned pointer is borrowed: bodies keeps the object's reference, and the destructor
    // tears it down. Type, object and transform are filled in before InitComponents, so the
    // components are set up on a controller that already has them.
    BaseController* Spawn(const std::string& name, eObjectType type, float x, float z) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = type;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        bc->IsInitial = true;
        bc->ObState = ObjectState::Idle;
        bc->FighterID = name;
        bc->SetPosition(engine::Vector3(x, 0, z));
        bodies.push_back(go);
        return bc;
    }
    // Time moves by a fixed 1/30 s however long the update really took, so the simulated steps
    // don't depend on the machine's speed. BeginFrame follows the advance, so that the update runs
    // in a frame begun at the new time.
    void Frame() {
        clock->AdvanceReal(1.0 / 30);
        clock->BeginFrame();
        ai->Update(1);
    }
};

// The 60 frames before the loop are two seconds of virtual time and aren't measured. The loop's
// figure includes the small cost of stepping the clock.
void BM_AutoFightFrame500(benchmark::State& state) {
    Scene s(500);
    s.ai->doAct(std::make_unique<AIActAutoGame>(0, 0, std::vector<engine::Vector2>{}, 500, false));
    for (int i = 0; i < 60; ++i) s.Frame();  // the first choice tests the paths once
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_AutoFightFrame500)->Unit(benchmark::kMicrosecond);

void BM_TargetChoice500Cached(benchmark::State& state) {
    Scene s(500);
    const PointZ centre(100, 100);
    // An unmeasured call with the same arguments as the measured one, so that the path tests are
    // already cached when timing begins. Change both calls together.
    s.ai->getTargetMonster(0, &centre, 500, false, SelectTargetType::HP_Distance, false, false, "");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            s.ai->getTargetMonster(0, &centre, 500, false, SelectTargetType::HP_Distance, false, false, ""));
}
BENCHMARK(BM_TargetChoice500Cached)->Unit(benchmark::kMicrosecond);

// The scene has no monsters, but its player is still needed as the partners' master.
void BM_HundredFollowers(benchmark::State& state) {
    Scene s(0);
    std::vector<BaseController*> partners;
    for (int i = 0; i < 100; ++i) {
        // Ten x positions from 100 to 100.9, so partners 0, 10, 20 and so on share one spot, and
        // all stand within one unit of the master.
        BaseController* p = s.Spawn("p" + std::to_string(i), eObjectType::Partner, 100 + float(i % 10) * 0.1f, 100);
        // The master and the follower mind are both in place before InitAI runs.
        p->components->master = s.major;
        p->components->followAI = std::make_unique<PartnerFollowerAI>(p);
        static_cast<FollowerAIBase*>(p->components->followAI.get())->InitAI();
        partners.push_back(p);
    }
    for (auto _ : state) {
        // The clock is stepped here rather than through Frame(), which would also run the player's
        // manager and add its cost to the followers' figure. One step serves all 100 partners, so
        // an iteration is one frame of the whole group.
        s.clock->AdvanceReal(1.0 / 30);
        s.clock->BeginFrame();
        for (BaseController* p : partners) p->components->followAI->Update();
    }
}
BENCHMARK(BM_HundredFollowers)->Unit(benchmark::kMicrosecond);

}  // namespace


