// The bed manager: which sleepers stand in the world at hand-over and after each once-a-second
// check, which of them it closes and removes again (those spawned at hand-over too), and the
// record a sleeper gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/prestige/BedInfo.h"
#include "features/prestige/beds/BedManager.h"
#include "features/prestige/beds/BedRemoterPlayerInfo.h"
#include "features/prestige/beds/PrestigeBedLinks.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/scene/MapManager.h"
#include "world_entity/EntityTestKit.h"

namespace {

// A sleeper on bed point (x, 0): world position (2x, 0), so x 10 is 20 units from the origin.
BedInfo Sleeper(int32_t playerId, int32_t x) {
    BedInfo b;
    b.Bed.set_playerid(playerId);
    b.Bed.set_playername("sleeper" + std::to_string(playerId));
    b.Bed.set_bedid(200038);
    b.Posx = x;
    b.Posy = 0;
    return b;
}

// Matches the manager's key for ids of zero and above. A negative id differs: the record writes -2
// as bed_4294967294, while this would give bed_-2.
std::string Id(int32_t playerId) { return "bed_" + std::to_string(playerId); }

// Runs the bed manager with a player position and a cull distance that come from fixture fields
// through hooks. A test moves the player by assigning main or changes the range through npcRange,
// and then lets Seconds run the periodic check. Hand-over has its own distance, read from the
// general table.
class BedManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // Compared with squared distances: 400 means 20 units.
        General("bedremovedistance,400\n");
        PlayerManager::EnsureInstance();
        WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
        GameServices::settingController = &settings;
        CullingHooks::MainPlayerPosition = [this](engine::Vector3& p) {
            p = main;
            return true;
        };
        CullingHooks::NpcRemoveSqrDistance = [this] { return npcRange; };
        players = &RemotePlayerManager::CreateInstance();
        beds = &BedManager::CreateInstance();
    }
    void TearDown() override {
        // The bed manager goes first, while the RemotePlayerManager that holds its sleepers still
        // exists.
        engine::DestroyImmediate(beds->gameObject());
        RemotePlayerManager::DestroyInstance();
        if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(pm->gameObject());
        WorldObjectHooks::MakeLocomotor = nullptr;
        // This hook and the next capture the fixture, so they have to go before it does.
        CullingHooks::MainPlayerPosition = nullptr;
        CullingHooks::NpcRemoveSqrDistance = nullptr;
        GameServices::settingController = nullptr;
        // consts owns the object and dies with the fixture; the static pointer must not be left
        // behind.
        GameServices::GameConst = nullptr;
        LoadConfigManager::ResetTables();
    }
    // Replaces the table and builds a new GameConst from it, so a test can change or drop a
    // distance midway.
    void General(const std::string& rows) {
        entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE\n" + rows);
        consts = std::make_unique<GameConst>();
        consts->InitialGeneralGameConst();
        GameServices::GameConst = consts.get();
    }
    // Once-a-second checks.
    void Seconds(int s) { rt.Frames(s * 50 + 1, 0.02f); }
    bool Standing(int32_t playerId) const { return players->GetController(Id(playerId)) != nullptr; }
    bool Tracked(int32_t playerId) const {
        // The manager keeps ids here, not controllers, so this is a plain search for the name.
        const auto& t = beds->BedRemotePlayerControllers;
        return std::find(t.begin(), t.end(), Id(playerId)) != t.end();
    }

    // Declared first and therefore destroyed last, after the other members.
    engine::testing::RuntimeFixture rt;
    SystemSettingController settings{false};
    std::unique_ptr<GameConst> consts;
    RemotePlayerManager* players = nullptr;
    BedManager* beds = nullptr;
    engine::Vector3 main{0, 0, 0};
    // Squared like the hand-over distance, and equal to it, so only the comparison differs at
    // exactly 20 units.
    float npcRange = 400;
};

TEST_F(BedManagerTest, HandOverSpawnsOnlyThoseWellInsideAndTracksThem) {
    struct Case {
        const char* what;
        int32_t x;
        bool standing;
    } cases[] = {
        {"10 units away", 5, true},
        {"exactly at the hand-over limit: waits for the check", 10, false},
        {"30 units away", 15, false},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BedInfo bed = Sleeper(id, c.x);
        beds->AddBedData(&bed);
        // True for spawned and waiting sleepers alike; the answer does not depend on distance.
        EXPECT_TRUE(beds->IsOfflineBed(Id(id)));
        // Hand-over demands strictly less than the limit. x 5 is 10 units away, 100 < 400, and
        // spawns; x 10 gives exactly 400 and does not.
        EXPECT_EQ(Standing(id), c.standing);
        EXPECT_EQ(Tracked(id), c.standing) << "a sleeper spawned at hand-over is tracked";
        EXPECT_EQ(beds->allShowBaseController.count(Id(id)), c.standing ? 1u : 0u);
        ++id;
    }
    beds->AddBedData(nullptr);
    // One shown and two waiting make three, so the null hand-over added nothing.
    EXPECT_EQ(beds->waitingSpawnController.size() + beds->allShowBaseController.size(), 3u);
    EXPECT_FALSE(beds->IsOfflineBed("bed_99"));
}

TEST_F(BedManagerTest, TheCheckSpawnsAtTheLimitKeepsItAndCullsBeyondIt) {
    // Squared distances from the origin are 400 and 900 against a limit of 400.
    const BedInfo atLimit = Sleeper(1, 10), far = Sleeper(2, 15);
    beds->AddBedData(&atLimit);
    beds->AddBedData(&far);
    Seconds(1);
    EXPECT_TRUE(Standing(1)) << "exactly at the limit counts as in range";
    EXPECT_TRUE(Tracked(1));
    EXPECT_FALSE(Standing(2));
    // Three more checks at the same distance: spawning and culling agree on the limit, so the
    // sleeper does not flicker in and out.
    Seconds(3);
    EXPECT_TRUE(Standing(1)) << "and is not culled";
    EXPECT_EQ(players->RemotePlayerControllers.Count(), 1u) << "one object per sleeper";

    // Walking away culls it; walking back brings it again.
    main = {100, 0, 0};
    Seconds(1);
    EXPECT_FALSE(Standing(1));
    EXPECT_FALSE(Tracked(1));
    // A culled sleeper goes back to the waiting set; without that it could not return when the
    // player does.
    EXPECT_EQ(beds->waitingSpawnController.count(Id(1)), 1u);
    // The player now stands on sleeper 1 and 10 units from sleeper 2, so one check brings both.
    main = {20, 0, 0};
    Seconds(1);
    EXPECT_TRUE(Standing(1));
    EXPECT_TRUE(Standing(2)) << "10 units from the new place";
}

TEST_F(BedManagerTest, ASleeperSpawnedAtHandOverIsCulledAndNeverDoubled) {
    const BedInfo near = Sleeper(1, 5);
    beds->AddBedData(&near);
    // Kept only to compare identity; after the cull below the pointer must not be used.
    RemotePlayerController* first = players->GetController(Id(1));
    ASSERT_NE(first, nullptr);
    Seconds(2);
    EXPECT_EQ(players->GetController(Id(1)), first) << "the check keeps the hand-over's object";
    main = {100, 0, 0};
    Seconds(1);
    EXPECT_FALSE(Standing(1)) << "the cull reaches a sleeper spawned at hand-over";
    main = {0, 0, 0};
    Seconds(1);
    EXPECT_TRUE(Standing(1));
    // The same player handed over again, now far: its object goes and its record waits.
    const BedInfo again = Sleeper(1, 15);
    beds->AddBedData(&again);
    // Gone at once, with no check in between: the hand-over itself removes the old object.
    EXPECT_FALSE(Standing(1));
    EXPECT_EQ(beds->waitingSpawnController.count(Id(1)), 1u);
    EXPECT_EQ(beds->allShowBaseController.count(Id(1)), 0u) << "one set per sleeper";
}

TEST_F(BedManagerTest, DisposeRemovesEveryTrackedSleeperAndForgetsAll) {
    // One sleeper for each state: 1 spawns at hand-over, 2 sits exactly at the limit and needs the
    // check, and 3 is 80 units off and stays waiting.
    const BedInfo a = Sleeper(1, 5), b = Sleeper(2, 10), c = Sleeper(3, 40);
    for (const BedInfo* bed : {&a, &b, &c}) beds->AddBedData(bed);
    Seconds(1);
    ASSERT_TRUE(Standing(1));
    ASSERT_TRUE(Standing(2));
    beds->Dispose();
    // No frame runs after Dispose, so the removal has to be immediate.
    EXPECT_FALSE(Standing(1)) << "spawned at hand-over";
    EXPECT_FALSE(Standing(2)) << "spawned by the check";
    EXPECT_TRUE(beds->BedRemotePlayerControllers.empty());
    EXPECT_TRUE(beds->waitingSpawnController.empty());
    EXPECT_TRUE(beds->allShowBaseController.empty());
    EXPECT_FALSE(beds->IsOfflineBed(Id(3)));
}

TEST_F(BedManagerTest, MissingDistancesAndLowMemorySpawnNobody) {
    // Without "bedremovedistance" nobody is spawned at hand-over; the check still may.
    General("");
    // Two units away, so near that only the missing distance can keep it from spawning.
    const BedInfo near = Sleeper(1, 1);
    beds->AddBedData(&near);
    EXPECT_FALSE(Standing(1));
    Seconds(1);
    // The check reads its own range from npcRange and does not need the general table's key.
    EXPECT_TRUE(Standing(1));
    // Without "npcremovedistance" every shown sleeper is culled and none comes back.
    npcRange = -1;
    // No squared distance is as small as -1, so even this close sleeper counts as out of range.
    Seconds(1);
    EXPECT_FALSE(Standing(1));
    // Later checks must not bring it back, which rules out a sleeper alternating between culled
    // and spawned.
    Seconds(2);
    EXPECT_FALSE(Standing(1));
    // A device low on memory gets no sleepers from the check.
    npcRange = 400;
    // The range was restored first, so the memory flag alone explains why nobody appears.
    settings.IsLowMemorySize = true;
    Seconds(2);
    EXPECT_FALSE(Standing(1));
    GameServices::settingController = nullptr;
    Seconds(2);
    EXPECT_FALSE(Standing(1)) << "nor without a settings controller";
}

TEST_F(BedManagerTest, TheSleepersRecordKeepsOnlyItsLook) {
    // A negative id shows how the record turns it into text and into cid.
    BedInfo bed = Sleeper(-2, 3);
    bed.Posy = 4;
    bed.Bed.set_career(2);
    bed.Bed.set_gender(1);
    bed.Bed.set_camp(3);
    // This time, the fashion list and the position entry are filled in so that the expectations
    // below can show they are dropped, not merely absent.
    bed.Bed.set_offlineguajitime(77);
    auto* facade = bed.Bed.mutable_playerfacademsg();
    facade->add_equipidlist(11);
    facade->add_fashionidlist(22);
    facade->add_extequipidlist(33);
    facade->set_starprecious(5);
    facade->add_playerposinfomsglist()->set_pos(1);
    const BedRemoterPlayerInfo r(bed);
    // -2 as an unsigned 32-bit number is 4294967296 - 2 = 4294967294.
    EXPECT_EQ(r.WorldObjectInfo::fighterId, "bed_4294967294") << "the player id written unsigned";
    // Both base classes have a fighterId of their own, so both must be set and the name has to be
    // qualified.
    EXPECT_EQ(r.BaseAttrInfo::fighterId, r.WorldObjectInfo::fighterId);
    EXPECT_EQ(r.cid, uint32_t(-2));
    EXPECT_EQ(r.CAREER, 2);
    EXPECT_EQ(r.sex, 1u);
    EXPECT_EQ(r.camp, 3u);
    EXPECT_EQ(r.bedId, 200038);
    EXPECT_EQ(r.equips, std::vector<int32_t>{11});
    EXPECT_EQ(r.extEquips, std::vector<int32_t>{33});
    EXPECT_TRUE(r.fashions.empty());
    EXPECT_TRUE(r.equipPos.empty());
    EXPECT_EQ(r.offlineGuajiTime, 0);
    EXPECT_EQ(r.starPrecious, 5);
    // Cell (3, 4) becomes 3 * 50 = 150 on x and 4 * 50 = 200 on z; the height stays 0.
    EXPECT_EQ(r.pos, engine::Vector3(150, 0, 200)) << "bed points are cells of 50 map units";
}

TEST_F(BedManagerTest, TheInstallerHandsTheMapsSleepersToTheManager) {
    InstallPrestigeBedLinks();
    // Fatal checks, because calling an empty hook below would throw.
    ASSERT_TRUE(MapManager::AddBedData);
    ASSERT_TRUE(RemotePlayerController::IsOfflineBed);
    const BedInfo bed = Sleeper(1, 5);
    MapManager::AddBedData(bed);
    EXPECT_TRUE(RemotePlayerController::IsOfflineBed(Id(1)));
    EXPECT_FALSE(RemotePlayerController::IsOfflineBed(Id(2)));
    // The sleeper stands without any check having run, so the hook leads into the manager's own
    // hand-over.
    EXPECT_TRUE(Standing(1));
    // These hooks are static and TearDown does not reset them; left set, they would reach into
    // later tests after this manager is destroyed.
    MapManager::AddBedData = nullptr;
    RemotePlayerController::IsOfflineBed = nullptr;
    WorldObjectHooks::MakeBedMgr = nullptr;
}

}  // namespace
