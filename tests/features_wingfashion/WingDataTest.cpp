// The wing data object on small tables: the orb texts of the property sync, the attribute sums
// and fight value, the three red rules with the growth-guide entry, the blessing milestone and
// the four replies with the messages they post.
#include <map>
#include <string>
#include <vector>

#include "WingFashionFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_wing.h"
#include "config/tables/T_base_wing_ball.h"
#include "config/tables/T_base_wing_ball_bless.h"
#include "config/tables/T_base_wing_show.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleHandlers.h"
#include "features/stronger/StrongWing.h"
#include "features/wing/Pad_WingData.h"
#include "features/wing/TempPro.h"
#include "features/wing/TempWing.h"
#include "features/wing/WingLinks.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/wing.pb.h"
#include "common/ExtensionMethods.h"
#include "engine/object/Transform.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using config_tables_test::Store;
using wingfashion::UiRecorder;

constexpr int32_t kItem = 5001;

class WingData : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Level 2 needs every orb at 3 and 20 orb levels in all; level 3 asks nothing of the orbs.
        Store<T_base_wing>("WingContainer",
                           "LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL,MODEL_ID\n"
                           "1,\"1,300\",,0,,0\n"
                           "2,\"1,400\",\"5001,2;x,1;5002\",100,\"3,20\",0\n"
                           "3,\"1,500\",\"5001,1\",0,,0\n");
        Store<T_base_wing_ball>("WingBallContainer",
                                "ID,LEVEL,PRO,COST_ITEM,COST_ENERGY,LIMIT_LEVEL\n"
                                "1,1,\"2,10\",\"5001,1\",5,1\n"
                                "1,2,\"2,20\",\"5001,1\",5,2\n"
                                "2,1,\"2,10\",\"5001,1\",5,1\n"
                                "2,2,\"2,20\",\"5001\",5,1\n");
        Store<T_base_wing_ball_bless>("WingBallBlessContainer",
                                      "ID,LEVEL,PRO,COST_ITEM\n"
                                      "1,3,\"1,5;3,1\",\"5001,1\"\n"
                                      "1,4,\"1,6;3,1\",\"5001,1\"\n"
                                      "1,5,\"1,7;3,2\",\"5001,1\"\n"
                                      "2,1,\"1,50\",\"5001,1\"\n"
                                      "2,3,\"1,5;3,1\",\"5001,1\"\n"
                                      "2,4,\"1,6;3,1\",\"5001,1\"\n"
                                      "3,2,\"1,5;3,1\",\"5001,1\"\n"
                                      "3,3,\"1,5;3,1\",\"5001,1\"\n");
        Store<T_base_wing_show>("WingShowContainer", "ID,MODEL_ID,ICON,CONDITION,ITEM_ID\n1,3001,w1,1,1003\n2,3002,w2,4,1004\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2371,10\n");
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,2,0\n3,crit,1,1\n");
        wing = PadDataManager::Get<Pad_WingData>("WingData");
        ASSERT_NE(wing, nullptr);
    }
    Pad_WingData* wing = nullptr;
};

TEST_F(WingData, OrbTextsGiveOneEntryPerPart) {
    const struct {
        const char* text;
        std::map<int32_t, int32_t> orbs;
        int32_t total;
    } cases[] = {
        {"", {{1, 0}}, 0},
        {"2,2,2,2,2,2,2,2", {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}}, 16},
        {"3,x,5", {{1, 3}, {2, 0}, {3, 5}}, 8},
        // A ninth part counts in the sums, never in the attribute or red rules.
        {"1,1,1,1,1,1,1,1,9", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 9}}, 17},
    };
    EXPECT_TRUE(wing->CheckAllBallLevelUpLvl(5));  // nothing synchronised yet
    for (const auto& c : cases) {
        wing->UpdateBallLevel(c.text);
        wing->UpdateBallBless(c.text);
        EXPECT_EQ(wing->_ballLevel, c.orbs) << c.text;
        EXPECT_EQ(wing->_ballBless, c.orbs) << c.text;
        EXPECT_EQ(wing->GetTotalBallLevel(), c.total) << c.text;
    }
    EXPECT_FALSE(wing->CheckAllBallLevelUpLvl(2));
    EXPECT_TRUE(wing->CheckAllBallLevelUpLvl(1));
    EXPECT_EQ(wing->GetBallLevel(9), 9);
    EXPECT_EQ(wing->GetBallLevel(10), 0);
}

TEST_F(WingData, PropertyKeysReachTheWingThroughTheRoleReceivers) {
    InstallWingLinks();
    Com::Message::S_SYN_PROPERTY_NEW sync;
    const struct {
        int32_t key, value;
        const char* text;
    } entries[] = {{58, 2, ""}, {59, 0, "2,2,2,2,2,2,2,2"}, {60, 0, "3,3,2"}};
    for (const auto& e : entries) {
        auto* p = sync.add_propertylist();
        p->set_key(e.key);
        p->set_value(e.value);
        p->set_strvalue(e.text);
    }
    NetSocket::Handler::SSynPropertyNewHandler handler;
    const std::string bytes = sync.SerializeAsString();
    handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 4004);
    handler.action();
    EXPECT_EQ(wing->CurWingLevel, 2);
    EXPECT_EQ(wing->GetTotalBallLevel(), 16);
    EXPECT_EQ(wing->_ballBless, (std::map<int32_t, int32_t>{{1, 3}, {2, 3}, {3, 2}}));
}

TEST_F(WingData, SumsAndFightValueWalkTheLevelThenEachOrb) {
    EXPECT_TRUE(wing->GetTotalPro().empty());
    wing->CurWingLevel = 1;
    wing->UpdateBallBless("0,1");  // orb 2's blessing at 1 adds key 1 at 50
    EXPECT_EQ(wing->GetTotalPro(), (std::map<int32_t, int32_t>{{1, 350}}));
    EXPECT_EQ(&wing->GetTotalPro(), &wing->_templist);
    wing->UpdateBallLevel("2,1");  // orb 1 level 2 (key 2 at 20), orb 2 level 1 (key 2 at 10)
    EXPECT_EQ(wing->GetTotalPro(), (std::map<int32_t, int32_t>{{1, 350}, {2, 30}}));
    // 300 x 0.5 + 50 x 0.5 + (20 + 10) x 2.
    EXPECT_EQ(wing->GetFightValue(), 235);
    // Each pair is cut on its own: 3 x 0.5 gives 1.
    Store<T_base_wing>("WingContainer", "LEVEL,PRO\n1,\"1,3;1,3\"\n");
    wing->UpdateBallLevel("");
    wing->UpdateBallBless("");
    EXPECT_EQ(wing->GetFightValue(), 2);
}

TEST_F(WingData, WingLevelRedChecksEnergyOrbsAndItems) {
    wing->CurWingLevel = 1;
    const struct {
        const char* orbs;
        int32_t energy;
        int64_t items;
        bool red;
    } cases[] = {
        {"3,3,3,3,3,3,3,3", 100, 2, true},
        {"3,3,3,3,3,3,3,2", 100, 2, false},  // one orb below 3
        {"3,3,3,3,3,3", 100, 2, false},      // 18 orb levels
        {"3,3,3,3,3,3,3,3", 99, 2, false},   // energy
        {"3,3,3,3,3,3,3,3", 100, 1, false},  // items; the malformed cost parts ask nothing
    };
    for (const auto& c : cases) {
        wing->UpdateBallLevel(c.orbs);
        role.XinFaEnergy = c.energy;
        bag[kItem] = c.items;
        EXPECT_EQ(wing->CheckUpgradeRed(), c.red) << c.orbs << " " << c.energy << " " << c.items;
    }
    // The next level without a LIMIT_LEVEL asks nothing of the orbs.
    wing->CurWingLevel = 2;
    wing->UpdateBallLevel("0");
    EXPECT_TRUE(wing->CheckUpgradeRed());
    wing->CurWingLevel = 3;
    EXPECT_FALSE(wing->CheckUpgradeRed());  // no next level
}

TEST_F(WingData, OrbRedsFollowTheNextLevelRow) {
    wing->UpdateBallLevel("1,1");
    wing->CurWingLevel = 1;
    role.WingEnergy = 5;
    bag[kItem] = 1;
    EXPECT_FALSE(wing->CheckUpLevelRed());  // orb 1 needs wing level 2; orb 2's cost has one part
    wing->CurWingLevel = 2;
    EXPECT_TRUE(wing->CheckUpLevelRed());
    EXPECT_TRUE(wing->GetBallUpLvlRed(1));
    EXPECT_FALSE(wing->GetBallUpLvlRed(2));
    EXPECT_FALSE(wing->GetBallUpLvlRed(3));  // no entry, no rows
    role.WingEnergy = 4;
    EXPECT_FALSE(wing->CheckUpLevelRed());
}

TEST_F(WingData, BlessingOpensAtTheConstantAndGoesOrbByOrb) {
    bag[kItem] = 1;
    wing->UpdateBallBless("3,3,2");
    wing->CurWingLevel = 10;
    EXPECT_TRUE(wing->CheckBlessRed());
    EXPECT_TRUE(wing->GetBallBlessRed(1));
    EXPECT_FALSE(wing->GetBallBlessRed(2));  // orb 1 is not ahead of it
    EXPECT_TRUE(wing->GetBallBlessRed(3));
    // Below the constant's level: false at once, the flags keep their values.
    wing->CurWingLevel = 9;
    bag[kItem] = 0;
    EXPECT_FALSE(wing->CheckBlessRed());
    EXPECT_TRUE(wing->GetBallBlessRed(1));
    EXPECT_TRUE(wing->GetBallBlessRed(3));
}

TEST_F(WingData, RedCheckFillsTheGrowthGuideEntry) {
    auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(roleData, nullptr);
    wing->CurWingLevel = 2;  // level 3 asks one item and no orbs
    wing->UpdateBallLevel("0");
    bag[kItem] = 1;
    EXPECT_TRUE(wing->CheckSingleRed());
    EXPECT_TRUE(wing->UpgradeRed);
    EXPECT_FALSE(wing->BlessRed);
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);
    EXPECT_EQ(wing->_strong->GetSortIndex(), 9);
    EXPECT_TRUE(wing->_strong->Get(StrongEnum::UPLEVEL_WING));
    EXPECT_EQ(wing->_strong->Link(), "openui_wing_0");
    wing->CheckWingRed();
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);  // one entry per sort index
    bag[kItem] = 0;
    EXPECT_FALSE(wing->CheckWingRed());
    EXPECT_EQ(wing->_strong->Link(), "openui_wing");
}

TEST_F(WingData, NextBlessingMilestone) {
    const struct {
        int32_t id, lvl, next;
    } cases[] = {
        {1, 3, 5},  // level 4 keeps the second value at 1
        {1, 5, 0},  // nothing after the last row
        {2, 1, 0},  // its row has one pair: no candidate compares
        {2, 0, 3},  // no row at 0: the first later row whose second value is 1 or more
        {3, 0, 2},
        {4, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(wing->GetNextUpProLvl(c.id, c.lvl), c.next) << c.id << "/" << c.lvl;
}

TEST_F(WingData, RepliesStoreTheirValuesAndPostTheirMessages) {
    UiRecorder ui({40318, 40319, 40320, 40322, 40323});
    Com::Message::S_WING_UPLEVEL up;
    up.set_level(3);
    wing->HandleWingUpLevel(up);
    EXPECT_EQ(wing->CurWingLevel, 3);

    Com::Message::S_WING_BOLL_UPGRADE ball;
    ball.set_id(4);
    ball.set_level(2);
    wing->HandleWingBallUpgrade(ball);
    EXPECT_EQ(wing->GetBallLevel(4), 2);

    // A blessing that did not rise shows the fail tip; an orb without an entry never does.
    Com::Message::S_WING_BOLL_BLESS bless;
    bless.set_id(1);
    bless.set_level(2);
    wing->HandleWingBallBless(bless);
    EXPECT_TRUE(tips->lastPopTip.empty());
    wing->HandleWingBallBless(bless);
    EXPECT_EQ(tips->lastPopTip, "wing.blessfailtip");
    tips->lastPopTip.clear();
    bless.set_level(1);  // a lower level is stored too
    wing->HandleWingBallBless(bless);
    EXPECT_EQ(tips->lastPopTip, "wing.blessfailtip");
    EXPECT_EQ(wing->GetBallBless(1), 1);

    Com::Message::S_WING_WEAR wear;
    wear.set_wingtype(2);
    wing->HandleWingWear(wear);
    EXPECT_EQ(wing->GetCurWingModel(), 3002);
    EXPECT_EQ(wing->GetBagShowID(), 1004);
    EXPECT_EQ(wing->GetWingModel(1), 3001);
    wear.set_wingtype(0);
    wing->HandleWingWear(wear);
    EXPECT_EQ(wing->GetCurWingModel(), 0);
    EXPECT_EQ(wing->GetBagShowID(), 0);

    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{40322, 40323, 40318, 40319, 40319, 40319, 40320, 40320}));
}

// A row object with a sprite or toggle of its own and labelled children, as the wing panel makes.
engine::Ref<engine::GameObject> Row(std::vector<engine::Ref<engine::GameObject>>& made, bool entry) {
    engine::Ref<engine::GameObject> go = made.emplace_back(engine::GameObject::Create("row"));
    if (entry)
        go->AddComponent<UIToggle>();
    else
        go->AddComponent<UISprite>();
    if (entry) {
        engine::GameObject::Create("icon", go->transform())->AddComponent<UISprite>();
        engine::GameObject::Create("mask", go->transform());
    }
    for (const char* n : {"name", entry ? "state" : "value"})
        engine::GameObject::Create(n, go->transform())->AddComponent<UILabel>();
    go->SetActive(true);
    return go;
}

TEST_F(WingData, PanelRecordsShowRowsAndLookStates) {
    std::vector<engine::Ref<engine::GameObject>> made;
    TempPro pro(Row(made, false));
    ASSERT_TRUE(pro.Icon && pro.Name && pro.Value);
    const struct {
        int32_t key, value;
        float com;
    } pros[] = {{1, 300, 300.0f}, {3, 25, 2.5f}, {9, 40, 40.0f}};  // key 3 in tenths; 9 without a row
    for (const auto& c : pros) {
        pro.SetInfo(c.key, c.value);
        EXPECT_FLOAT_EQ(pro.ComValue, c.com) << c.key;
        EXPECT_EQ(pro.Icon->spriteName(), "pro_" + std::to_string(c.key) + "_l");
        EXPECT_EQ(pro.Name->text(), "AttName." + std::to_string(c.key));
    }
    EXPECT_EQ(pro.Value->text(), "");  // no fighter-property row, no value text

    const auto* shows = LoadConfigManager::WingShowContainer;
    TempWing entry(Row(made, true));
    ASSERT_TRUE(entry.Tog && entry.Icon && entry.Mask && entry.Name && entry.State);
    const struct {
        int32_t equip, level;
        const char* state;
        bool masked;
    } looks[] = {
        {2, 1, "wing.equiping", false},     // worn, whatever the level
        {0, 3, "wing.activelimit", true},  // look 2 opens at wing level 4
        {1, 4, "wing.active", false},
    };
    for (const auto& c : looks) {
        wing->CurWingEquip = c.equip;
        wing->CurWingLevel = c.level;
        entry.SetInfo(shows->dict.Get(2));
        EXPECT_EQ(entry.State->text(), c.state);
        EXPECT_EQ(entry.Mask->activeSelf(), c.masked);
        EXPECT_EQ(ExtensionMethods::IsGray(engine::Ref<UIWidget>(entry.Icon)), c.masked);
        EXPECT_EQ(entry.Name->text(), "WingName.2");
        EXPECT_EQ(entry.Icon->spriteName(), "w2");
    }
    for (auto& go : made) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

}  // namespace
