// The world objects' constants (the red-name limit of every red-name check) come from the
// general table once and again after each table change, never stale; a swimmer's run sound is
// the game constants' swim sound of its sex; effects on models follow the settings; another
// player's strengthen look follows its record; the main player's look wears the tail of its level.
#include <gtest/gtest.h>

#include "config/DataBase.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_tail.h"
#include "core/data/GameConst.h"
#include "core/game/LookSourceLinks.h"
#include "features/tail/Pad_TailData.h"
#include "session/GameServices.h"
#include "platform/SystemSettingController.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/objects/ObjectsLinks.h"
#include "world/objects/RemotePlayerManager.h"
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
    owner.sex = 2;
    EXPECT_EQ(help.GetRunSoundName(), "run") << "no swim sound for that sex: the run sound stays";
    owner.sex = 1;
    GameServices::GameConst = nullptr;
    EXPECT_EQ(help.GetRunSoundName(), "") << "no constants, no swim sound";
    GameServices::GameConst = const_cast<GameConst*>(saved);
    LoadConfigManager::ResetTables();
}

// The settings controller's effects-on-models flag over two presets (0 off, 1 on).
class EffectPresets : public SystemSettingController::Targets {
public:
    EffectPresets() {
        SystemSettingConfig off, on;
        off.GraphicLevel = 0;
        off.ShowEffectOnModel = 0;
        on.GraphicLevel = 1;
        on.ShowEffectOnModel = 1;
        db.SystemSettingConfigs = {off, on};
    }
    const DataBase* Database() override { return &db; }
    DataBase db;
};

TEST(WorldObjectLinks, EffectsOnModelsFollowTheSettingsController) {
    InstallWorldObjectLinks();
    ASSERT_TRUE(CharacterGene::LookValues);
    SystemSettingController* saved = GameServices::settingController;
    GameServices::settingController = nullptr;
    CharacterGene uiModel(eObjectType::QorxModel);
    EXPECT_FALSE(CharacterGene::LookValues().ShowEffectOnModel) << "no settings controller, no effects";
    EXPECT_FALSE(uiModel.ShowParticle());
    SystemSettingController settings(false);
    settings.SetTargets(std::make_shared<EffectPresets>());
    GameServices::settingController = &settings;
    EXPECT_TRUE(uiModel.ShowParticle()) << "no preset read yet: on";
    settings.GetSettingConfig(0);
    EXPECT_FALSE(uiModel.ShowParticle());
    settings.GetSettingConfig(1);
    EXPECT_TRUE(uiModel.ShowParticle());
    GameServices::settingController = saved;
}

class RemoteChainLevel : public entity_test::EntityFixture {};

// Another player's strengthen look reads its own record: the last chain of type 2 (in table
// order) that six worn positions reach, with the levels its look message carried.
TEST_F(RemoteChainLevel, AnotherPlayersChainLevelComesFromItsLookRecord) {
    entity_test::Store<T_base_equipment_chain_pro>("ChainContainer",
                                                   "TYPE,LEVEL,MIN_LEVEL,MAX_LEVEL,PRO\n"
                                                   "2,1,5,9,\n2,3,10,14,\n2,2,8,9,\n1,9,1,1,\n");
    InstallObjectsLinks();
    ASSERT_TRUE(PlayerManagerHooks::RemoteStrengthenChainLevel);
    Com::Message::PlayerDataMsg msg;
    auto* look = msg.mutable_playerfacademsg();
    const int levels[] = {10, 10, 10, 10, 10, 9, 6};
    for (int pos = 1; pos <= 7; ++pos) {
        auto* e = look->add_playerposinfomsglist();
        e->set_pos(pos);
        e->set_stronglevel(levels[pos - 1]);
        e->set_isputon(1);
    }
    RemotePlayerInfo info;
    info.SetValues(msg);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("other");
    BaseController* bc = go->AddComponent<MovCharacterController>().get();
    bc->ObType = eObjectType::RemoteCharacter;
    bc->FighterID = "not_in_any_manager";
    bc->InitComponents();
    bc->components->attr->RemotePlayerInfo = &info;
    // Six positions at 9 or more: chain 2 (MIN 8) is the last reached in table order, not 3.
    EXPECT_EQ(bc->StrengthenChainLevel(), 2);
    info.UpdateEquiPosStrongData(6, 0, 0);  // one taken off: five left at 8 or more
    EXPECT_EQ(bc->StrengthenChainLevel(), 1);
    info.UpdateEquiPosStrongData(8, 1, 20);  // a new position from a style change has no strengthen level
    EXPECT_EQ(bc->StrengthenChainLevel(), 1);
    bc->components->attr->RemotePlayerInfo = nullptr;
    EXPECT_EQ(bc->StrengthenChainLevel(), 0) << "no record";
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
