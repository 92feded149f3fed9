// The boss checks a monster gets when the player targets it, through the hook the boss home
// installs for the combat layer: the reward tip of a boss far below the player, the underground
// kill allowance, and the rune land's warning of a boss whose elements the worn suit lacks.
#include <gtest/gtest.h>

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossLinks.h"
#include "features/role/RoleInfo.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/MonsterController.h"
#include "world/scene/MapManager.h"

namespace {

using config_tables_test::Store;

class BossChecks : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "/" + std::string(k); });
        // Monster 50 is level 50; monster 51 carries the wind element.
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL,WIND\n50,50,0\n51,50,1\n");
        Store<T_base_scene_monster>("SceneMonsterContainer",
                                    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_TYPE,SCENE_ID,MONSTER_TYPE,BOSS_SHOW_TYPE,MUTATION_DROP\n"
                                    "3001,50,0,1,10,3,\n"
                                    "3002,50,0,1,10,3,\"1,2\"\n"
                                    "3003,51,0,1202,8,0,\n"
                                    "3004,51,0,1202,21,0,\n"
                                    "3005,50,1,1004,10,4,\n");
        role.level = 60;
        role.DigongBossKillLimitNum = 0;
        PlayerManager::characterInfo = &role;
        InstallBossLinks();
        Pad_BossData::Instance().InitBossData();
        tipsGo = engine::GameObject::Create("Tips");
        tips = tipsGo->AddComponent<UIToolTipManager>();
        UIToolTipManager::SetInstance(tips.get());
        monsterGo = engine::GameObject::Create("m_1");
        monster = monsterGo->AddComponent<MonsterController>().get();
    }
    void TearDown() override {
        engine::DestroyImmediate(monsterGo);
        UIToolTipManager::SetInstance(nullptr);
        engine::DestroyImmediate(tipsGo);
        MapManager::ServerCurrentMapID = 0;
        PlayerManager::characterInfo = nullptr;
        BossLinks::links() = BossLinks{};
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
    }
    // The tip the player sees on targeting the scene monster, "" when none.
    std::string TipOnTargeting(int32_t sceneMonsterId) {
        tips->lastPopTip.clear();
        monster->SceneMonsterId = sceneMonsterId;
        CombatWorldLinks::CheckWhenAttackMon(*monster);
        return tips->lastPopTip;
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    engine::Ref<engine::GameObject> tipsGo, monsterGo;
    engine::Ref<UIToolTipManager> tips;
    MonsterController* monster = nullptr;
};

TEST_F(BossChecks, TargetingABossTellsWhatTheBossRulesSay) {
    ASSERT_TRUE(CombatWorldLinks::CheckWhenAttackMon) << "the boss home installs the check";
    struct Case {
        int32_t sceneMonster;
        uint32_t level;
        int32_t map;
        const char* tip;
    };
    const Case cases[] = {
        {3001, 60, 1, "boss/tips_0"},          // ten levels above the boss: no reward
        {3001, 59, 1, ""},                     // nine levels above: fine
        {3002, 70, 1, ""},                     // a boss with its own drops keeps them
        {3003, 60, 1, "fuyinjindi/nosuit"},    // the rune land: an element without the suit
        {3004, 60, 1, ""},                     // the rune land's collect monsters are no bosses
        {3005, 60, 1004, "boss/cannotkillboss"},  // underground, no kills left
        {3005, 60, 1, "boss/tips_0"},          // the same boss seen from outside its map
        {9999, 60, 1, ""},                     // not in the table
    };
    for (const Case& c : cases) {
        role.level = c.level;
        MapManager::ServerCurrentMapID = c.map;
        EXPECT_EQ(TipOnTargeting(c.sceneMonster), c.tip) << c.sceneMonster << " at level " << c.level;
    }
    role.DigongBossKillLimitNum = 1;
    MapManager::ServerCurrentMapID = 1004;
    EXPECT_EQ(TipOnTargeting(3005), "") << "kills left, and the level gap is not told underground";
}

}  // namespace
