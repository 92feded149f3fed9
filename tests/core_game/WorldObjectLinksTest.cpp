// The world objects' constants (the red-name limit of every red-name check) come from the
// general table once and again after each table change, never stale; a swimmer's run sound is
// the game constants' swim sound of its sex; the main player's look wears the tail of its level.
#include <gtest/gtest.h>

#include "config/tables/T_base_general.h"
#include "config/tables/T_base_tail.h"
#include "core/data/GameConst.h"
#include "core/game/LookSourceLinks.h"
#include "features/tail/Pad_TailData.h"
#include "session/GameServices.h"
#include "ui/PadDataManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world_entity/EntityTestKit.h"

namespace {

TEST(WorldObjectLinks, ConstantsFollowTheGeneralTable) {
    LoadConfigManager::ResetTables();
    InstallWorldObjectLinks();
    ASSERT_TRUE(WorldObjectHooks::Consts);
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 0) << "no table, no limit";
    entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nRedName_1,7,\n");
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 7);
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 7);
    entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nRedName_1,12,\n");
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 12) << "a new table is read again";
    LoadConfigManager::ResetTables();
    EXPECT_EQ(WorldObjectHooks::Consts().RedNameLimit, 0);
}

// An owner swimming on foot: its sex is the only thing that varies.
class Swimmer : public IAnimatorOwner {
public:
    bool AnimOwnerIsDead() const override { return false; }
    int AnimOwnerMountState() const override { return 0; }
    int AnimOwnerMountActionID() const override { return 0; }
    bool AnimOwnerHasWeapon() const override { return false; }
    bool AnimOwnerIsMainPlayerOrItsMount() const override { return true; }
    bool AnimOwnerIsMount() const override { return false; }
    std::string AnimOwnerMountSoundName() const override { return ""; }
    bool AnimOwnerSwimming() const override { return true; }
    int AnimOwnerSex() const override { return sex; }
    engine::Ref<engine::GameObject> AnimOwnerCoreModel() const override { return {}; }
    engine::Vector3 AnimOwnerPosition() const override { return {}; }
    bool CheckCanAnimatorMove(engine::Vector3) const override { return true; }
    void AnimOwnerLimitedMove(engine::Vector3) override {}
    int sex = 0;
};

TEST(WorldObjectLinks, ASwimmerRunsWithTheSwimSoundOfItsSex) {
    LoadConfigManager::ResetTables();
    entity_test::Store<T_base_general>("generalContainer",
                                       "KEY,VALUE,DESC\nswim_man_buff_id,\"71,swim_m\",\nswim_woman_buff_id,\"72,swim_f\",\n");
    GameConst consts;
    consts.InitialGeneralGameConst();
    const GameConst* saved = GameServices::GameConst;
    GameServices::GameConst = &consts;
    InstallWorldObjectLinks();
    Swimmer owner;
    AnimatorHelp::AnimatorStateHelp help;
    help.InitAnimatorStateHelp(&owner, {}, nullptr);
    EXPECT_EQ(help.GetRunSoundName(), "swim_m");
    owner.sex = 1;
    EXPECT_EQ(help.GetRunSoundName(), "swim_f");
    GameServices::GameConst = nullptr;
    EXPECT_EQ(help.GetRunSoundName(), "") << "no constants, no swim sound";
    GameServices::GameConst = const_cast<GameConst*>(saved);
    LoadConfigManager::ResetTables();
}

TEST(LookSourceLinks, TheMainPlayersLookWearsTheTailOfItsLevel) {
    LoadConfigManager::ResetTables();
    entity_test::Store<T_base_tail>("TailContainer", "TAIL_LEVEL,MODEL_ID\n6,8006\n");
    InstallLookSourceLinks();
    ASSERT_TRUE(EquipModelMgr::GetMainPlayerLookSources);
    auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    ASSERT_NE(tail, nullptr);
    tail->tailLevel = 0;
    EXPECT_EQ(EquipModelMgr::GetMainPlayerLookSources().tailModelId, 0) << "no tail yet";
    tail->tailLevel = 6;
    EXPECT_EQ(EquipModelMgr::GetMainPlayerLookSources().tailModelId, 8006);
    tail->tailLevel = 0;
    LoadConfigManager::ResetTables();
}

}  // namespace
