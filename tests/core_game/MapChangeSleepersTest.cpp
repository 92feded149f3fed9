// A map change takes the offline sleepers away first: each closes its bed while its remote
// player still stands, then the remote players go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameStepManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/prestige/BedInfo.h"
#include "features/prestige/beds/BedManager.h"
#include "features/prestige/beds/BedRemoterPlayerInfo.h"
#include "hotfix/manager/GeneralComponents.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/WorldManager.h"

namespace {

// Two test cases that drive GameStepManager::ClearOldMapInfos and look at what it leaves behind.
// RecordingBed takes the place of the real bed part through the MakeBedMgr hook and notes the
// fighter id of its controller when it is closed; DisposeCounter does the like for a boss grave
// component registered with WorldManager. Both write through pointers into locals of the running
// test. The hooks, the settings pointer and the component table are static, so a test puts them
// back before it ends.
class RecordingBed : public IBedPart {
public:
    RecordingBed(BaseController* bc, std::vector<std::string>* log) : IBedPart(bc), log(log) {}
    void ShowBed(int) override {}
    void CloseBed() override {
        // A close that comes after the controller is gone logs nothing, so an id in the log also
        // shows that the controller was still there.
        if (controller) log->push_back(controller->FighterID);
    }
    void ShowBed_ShengDian(int) override {}
    void CloseBed_ShengDian() override {}
    std::vector<std::string>* log;
};

TEST(MapChangeSleepers, TheBedManagerClosesItsSleepersBeforeTheRemotePlayersGo) {
    engine::testing::RuntimeFixture rt;
    std::vector<std::string> closed;
    // The lambda holds a reference to the local list, so the hook has to be cleared before this
    // function returns.
    WorldObjectHooks::MakeBedMgr = [&closed](BaseController& bc) { return std::make_unique<RecordingBed>(&bc, &closed); };
    CullingHooks::MainPlayerPosition = [](engine::Vector3& p) {
        p = {0, 0, 0};
        return true;
    };
    CullingHooks::NpcRemoveSqrDistance = [] { return 400.0f; };
    SystemSettingController settings(false);
    GameServices::settingController = &settings;
    PlayerManager::EnsureInstance();
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    BedManager& beds = BedManager::CreateInstance();
    BedInfo bed;
    bed.Bed.set_playerid(5);
    bed.Posx = 1;
    beds.AddAutoCullingData(false, std::make_shared<BedRemoterPlayerInfo>(bed));
    rt.Frames(2, 0.02f);
    // Without a spawned player the later check for null would pass with nothing having been
    // removed.
    ASSERT_NE(players.GetController("bed_5"), nullptr);

    engine::Ref<engine::GameObject> krell = engine::GameObject::Create("krell");
    GameStepManager steps(krell->AddComponent<engine::Behaviour>().get());
    steps.ClearOldMapInfos(true);
    // Comparing the whole list also catches a bed that is closed twice or a second sleeper.
    EXPECT_EQ(closed, std::vector<std::string>{"bed_5"}) << "closed while its remote player stood";
    EXPECT_EQ(players.GetController("bed_5"), nullptr);
    EXPECT_TRUE(beds.waitingSpawnController.empty() && beds.allShowBaseController.empty());

    engine::DestroyImmediate(beds.gameObject());
    RemotePlayerManager::DestroyInstance();
    // The player manager may already be gone here, so it is looked up again instead of kept from
    // above.
    if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(pm->gameObject());
    engine::DestroyImmediate(krell);
    GameServices::settingController = nullptr;
    CullingHooks::MainPlayerPosition = nullptr;
    CullingHooks::NpcRemoveSqrDistance = nullptr;
    WorldObjectHooks::MakeBedMgr = nullptr;
}

// The boss graves are world objects of the old map as well: their manager's components that
// ask for it are disposed with the other managers, on every map clearing.
class DisposeCounter : public ILH::GeneralControllerManagerComponentBase {
public:
    DisposeCounter(ILH::GeneralControllerManager* owner, std::uint32_t flags, int* disposed)
        : GeneralControllerManagerComponentBase(owner, flags, "MainComponent"), disposed(disposed) {}
    void OnDispose() override { ++*disposed; }
    int* disposed;
};

TEST(MapChangeSleepers, TheBossGraveManagerDisposesItsComponentsWithTheOldMap) {
    struct Case {
        bool mapChanged;
        std::uint32_t flags;
        int expected;
    };
    // The first two cases differ in the map flag alone and both expect one disposal; the third
    // asks for updates instead of disposal, so its count stays 0 although the map changes.
    for (const Case& c : {Case{true, ILH::GeneralEntityComponentBase::EF_OnDispose, 1},
                          Case{false, ILH::GeneralEntityComponentBase::EF_OnDispose, 1},
                          Case{true, ILH::GeneralEntityComponentBase::EF_OnUpdate, 0}}) {
        engine::testing::RuntimeFixture rt;
        int disposed = 0;
        // The table is static and is copied whole, since the factory put into it refers to this
        // round's counter.
        auto saved = WorldManager::GeneralComponentTypes;
        WorldManager::GeneralComponentTypes["BossGraveManagerComponent"] = [&](ILH::GeneralControllerManager* owner) {
            return std::make_shared<DisposeCounter>(owner, c.flags, &disposed);
        };
        engine::Ref<engine::GameObject> world = engine::GameObject::Create("SceneRoot");
        world->AddComponent<WorldManager>();
        // The clearing works on this manager, so a missing one has to stop the test before a count
        // of 0 can be misread.
        ASSERT_TRUE(WorldManager::Instance() && WorldManager::Instance()->BossGraveManager);

        engine::Ref<engine::GameObject> krell = engine::GameObject::Create("krell");
        GameStepManager steps(krell->AddComponent<engine::Behaviour>().get());
        steps.ClearOldMapInfos(c.mapChanged);
        EXPECT_EQ(disposed, c.expected) << "map changed " << c.mapChanged << ", flags " << c.flags;

        engine::DestroyImmediate(krell);
        engine::DestroyImmediate(world);
        WorldManager::GeneralComponentTypes = saved;
    }
}

}  // namespace
