// The boss graves under the world manager's grave manager: one per boss, shown near the player
// only, their time left and their end.
#include <gtest/gtest.h>

#include <string>

#include "common/TimerManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/boss/BossLinks.h"
#include "features/boss/views/BossGraveControllerComponent.h"
#include "features/boss/views/BossGraveManagerComponent.h"
#include "features/boss/views/BossLinks.h"
#include "hotfix/manager/GeneralComponents.h"
#include "world/objects/MonsterManager.h"
#include "world/player/WorldManager.h"

namespace {

// Server time in seconds at the start of each case. Revival times are written as offsets from it,
// and the timer gets it times 1000.
constexpr int64_t kGraveNowS = 1767225600;

// Runs the graves under a real WorldManager, which creates the grave manager when it is added. The
// player's position comes from the member player, so a case moves the player by assigning to it
// and then running frames.
class BossGraves : public ::testing::Test {
protected:
    void SetUp() override {
        TimerManager::Main().SetServerTime(kGraveNowS * 1000);
        InstallBossLinks();
        BossGraveManagerComponent::MainPlayerPos = [this](engine::Vector3& p) {
            p = player;
            return true;
        };
        world = engine::GameObject::Create("SceneRoot");
        world->AddComponent<WorldManager>();
        row.SCENE_MONSTER_ID = 1102;
        row.NAME = "狼王";
    }
    // The position hook captures this, so it is cleared before anything else. The frame after
    // Destroy lets the removal finish before the next case builds its own world.
    void TearDown() override {
        BossGraveManagerComponent::MainPlayerPos = nullptr;
        BossGraveLinks::AddBossGrave = nullptr;
        BossGraveLinks::RemoveBossGrave = nullptr;
        BossGraveLinks::GetBossReviveTime = nullptr;
        BossLinks::links() = BossLinks{};
        engine::Destroy(world);
        rt.Frames(1);
    }
    static BossGraveManagerComponent* graves() { return BossGraveManagerComponent::Instance(); }
    // Gives null both without a manager and for an unknown id, which lets a case check that a
    // grave has gone.
    static BossGraveControllerComponent* grave(const std::string& id) {
        return graves() ? BossGraveManagerComponent::MainOf(graves()->Grave(id)) : nullptr;
    }
    // The grave model arriving from the loader.
    void LoadModel(const std::string& id) {
        GeneralObjectController* bc = graves()->Grave(id);
        ASSERT_TRUE(bc);
        engine::Ref<engine::GameObject> model = engine::GameObject::Create("grave_model", bc->transform());
        grave(id)->OnLoadAssetSuccess(true, 1, model, "");
    }
    bool ModelShown(const std::string& id) { return graves()->Grave(id)->CoreModel->activeSelf(); }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> world;
    engine::Vector3 player{0, 0, 0};
    T_base_scene_monster row;
    T_base_monster mon;
};

TEST_F(BossGraves, TheWorldManagerMakesTheGraveManagerAndTheMonsterHooksReachIt) {
    ASSERT_TRUE(graves()) << "the grave manager's main component";
    ASSERT_TRUE(graves()->Manager());
    EXPECT_EQ(graves()->Controllers(), &graves()->Manager()->Controllers()) << "the manager's own table";
    ASSERT_TRUE(BossGraveLinks::AddBossGrave);
    BossGraveLinks::AddBossGrave("m_1", row, mon, kGraveNowS + 100, {3, 0, 4});
    // A second report for the same id makes no second grave. It moves the revival time of the
    // first one from +100 to +90000 seconds.
    BossGraveLinks::AddBossGrave("m_1", row, mon, kGraveNowS + 90000, {3, 0, 4});
    EXPECT_EQ(graves()->Count(), 1u);
    ASSERT_TRUE(grave("m_1"));
    EXPECT_EQ(grave("m_1")->respawntm, kGraveNowS + 90000) << "the later report's time";
    EXPECT_EQ(grave("m_1")->monstername, "狼王");
    GeneralObjectController* bc = graves()->Grave("m_1");
    EXPECT_EQ(bc->ObType, eObjectType::ModelObj);
    EXPECT_EQ(bc->FighterID, "m_1");
    EXPECT_FLOAT_EQ(bc->transform()->localEulerAngles().y, 180.0f);
    // The grave's world object answers its main component, which answers the grave.
    EXPECT_EQ(bc->Main(), grave("m_1"));
    EXPECT_EQ(grave("m_1")->controller(), bc);
    BossGraveLinks::RemoveBossGrave("m_1");
    BossGraveLinks::RemoveBossGrave("absent");
    EXPECT_EQ(graves()->Count(), 0u);
}

// The limit includes 10 itself. Moving the player by 0.01 along z makes the distance about
// 10.000005, which is enough to hide the model.
TEST_F(BossGraves, ShownWithinTenUnitsAndUpdatedOnlyWhileShown) {
    graves()->AddBossGrave("m_1", row, mon, kGraveNowS + 25 * 3600, {10, 0, 0});
    LoadModel("m_1");
    // From a full day on, the text gives whole days: 25 hours are 1 day, and the remaining hour is
    // not shown.
    EXPECT_EQ(grave("m_1")->bossrelivetm, "01天") << "25 hours left";
    // 60 frames of 0.02 seconds make 1.2 seconds, enough to cross one whole second.
    rt.Frames(60, 0.02f);  // past the first second
    EXPECT_TRUE(ModelShown("m_1")) << "exactly 10 units away";
    player = {0, 0, -0.01f};
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(ModelShown("m_1")) << "slightly farther";
    TimerManager::Main().SetServerTime((kGraveNowS + 25 * 3600 + 5) * 1000);
    rt.Frames(60, 0.02f);
    ASSERT_TRUE(grave("m_1")) << "a hidden grave does not expire by itself";
    EXPECT_EQ(grave("m_1")->bossrelivetm, "01天") << "nor does its text change";
}

TEST_F(BossGraves, AShownGraveGoesAfterItsRevivalTimeKeepingItsLastText) {
    graves()->AddBossGrave("m_2", row, mon, kGraveNowS + 59, {1, 0, 1});
    LoadModel("m_2");
    EXPECT_EQ(grave("m_2")->bossrelivetm, "00:00:59");
    // One second past the revival time of +59. The direct call only marks the grave as removed;
    // the frames run afterwards take it out of the manager.
    TimerManager::Main().SetServerTime((kGraveNowS + 60) * 1000);
    grave("m_2")->GetUpdateContent();
    EXPECT_TRUE(grave("m_2")->IsRemoved);
    EXPECT_EQ(grave("m_2")->bossrelivetm, "00:00:59") << "the last text stays";
    rt.Frames(60, 0.02f);
    EXPECT_EQ(grave("m_2"), nullptr);
}

TEST_F(BossGraves, DisposeTakesEveryGraveDown) {
    graves()->AddBossGrave("m_1", row, mon, kGraveNowS + 600, {1, 0, 1});
    graves()->AddBossGrave("m_2", row, mon, kGraveNowS + 600, {2, 0, 1});
    // Dispose empties the table but leaves the manager itself standing. Only destroying its
    // object, followed by a frame, clears the world manager's reference and Instance().
    WorldManager::Instance()->BossGraveManager->Dispose();
    EXPECT_EQ(graves()->Count(), 0u);
    engine::Destroy(WorldManager::Instance()->BossGraveManager->gameObject());
    rt.Frames(1);
    EXPECT_FALSE(WorldManager::Instance()->BossGraveManager) << "the world manager lets the gone manager go";
    EXPECT_EQ(graves(), nullptr);
}

}  // namespace
