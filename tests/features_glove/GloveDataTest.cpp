// The gauntlet data object on small tables: the comma lists of the property sync, the replies
// and what they post, the automatic forge run, talents and their resets, runes and suits, the
// fight values, the red dots with the growth-guide entry, the effect switches and the bytes of
// the two realigned requests.
#include <string>
#include <vector>

#include "GloveFixture.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_quantaosuit.h"
#include "engine/io/Settings.h"
#include "config/LoadConfigHelper.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/GloveLinks.h"
#include "features/glove/StrongGlove.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/card/Pad_CardData.h"
#include "protocol/proto/glove.pb.h"
#include "ui/PadHost.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "protocol/proto/skill.pb.h"
#include "world/player/PlayController.h"
#include "world/skills/SkillHandlers.h"

namespace {

using config_tables_test::Store;
using glovetest::UiRecorder;

constexpr uint16_t kUpdateData = 40303, kSetActive = 40297, kSetRuneTog = 40299, kComposeFinish = 40298,
                   kUpdateRoleValue = 39157;
constexpr int32_t kStone = 5001, kExpItem = 5002, kForgeItem = 5003;

class GloveData : public glovetest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Attribute 1 weighs 0.5, attribute 2 weighs 3.
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,0.5\n2,3\n");
        // Gauntlet 1: activation asks level 20 and a stone; gauntlet 2 a two-value condition;
        // gauntlet 3 a condition without a level bound.
        Store<T_base_quantao>("GloveContainer",
                              "ID,QT_ID,LEVEL,CONDITION,EXP,COST_ITEM,EXP_ITEM,ADD_POINT,PRO\n"
                              "11,1,1,\"20,0,0\",100,\"5001,1\",\"5002,10\",1,\"1,101;2,10\"\n"
                              "12,1,2,\"-1,0,0\",200,,\"5002,10\",1,\"1,201;2,20;9,50\"\n"
                              "21,2,1,\"20,0\",100,,\"5002,10\",1,\"1,100\"\n"
                              "31,3,1,\"-1,0,0\",100,,\"5002,10\",1,\"1,100\"\n"
                              "32,3,2,\"-1,0,0\",100,,\"5002,10\",1,\"1,100\"\n");
        Store<T_base_quantao_forge>("GloveForgeContainer",
                                    "ID,QT_ID,LEVEL,PRO,COST_ITEM,LEFT_MODEL,RIGHT_MODEL,SHOW_ITEM\n"
                                    "1,1,0,\"2,1\",,700,800,900\n"
                                    "2,1,1,\"2,2\",\"5003,2\",701,801,901\n"
                                    "3,1,2,\"2,3\",\"5003,3\",702,802,902\n"
                                    "4,3,0,,,730,830,930\n");
        Store<T_base_bd_skill>("BdSkillContainer",
                               "SKILL_ID,BASE_SKILL_ID,NEW_TYPE,MINI_TYPE,SKILL_EFFECT3\n"
                               "101,100,5,1,\"1,10;2,1\"\n"
                               "102,100,5,1,\"1,20;2,2\"\n"
                               "201,200,5,2,\"2,5\"\n"
                               "301,300,5,3,\"1,3\"\n"
                               "401,400,4,1,\"1,1000\"\n");
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,TYPE,SUB_TYPE,PRO\n"
                           "61,13000,13100,\"1,10|2,99\"\n62,13000,13100,\"2,1\"\n63,13000,13100,\n"
                           "64,13000,13100,\n65,13000,13100,\n66,13000,13100,\n67,13000,13100,\n"
                           "68,13000,13100,\n5001,1000,0,\n");
        // Suit 1 needs runes 61-66, suit 2 needs 61-65 and 67 (so 61-66 also satisfy suit 1 first).
        Store<T_base_quantaosuit>("GloveSuitContainer",
                                  "SUIT_ID,LEVEL,COST_ITEM,PRO\n"
                                  "1,1,\"61,1;62,1;63,1;64,1;65,1;66,1\",\"2,10\"\n"
                                  "2,1,\"61,1;62,1;63,1;64,1;65,1;67,1\",\"2,20\"\n");
        glove->InitTalentData();
    }
    void TearDown() override {
        engine::Settings::DeleteKey("9001_glove_selfeffect");
        engine::Settings::DeleteKey("9001_glove_alleffect");
        Fixture::TearDown();
    }
    static Com::Message::S_QUANTAO_UPGRADE Upgrade(int32_t idx, int32_t level, int32_t point) {
        Com::Message::S_QUANTAO_UPGRADE m;
        m.set_idx(idx);
        m.set_level(level);
        m.set_point(point);
        return m;
    }
    static Com::Message::S_QUANTAO_FORGE Forge(int32_t idx, int32_t level) {
        Com::Message::S_QUANTAO_FORGE m;
        m.set_idx(idx);
        m.set_level(level);
        return m;
    }
};

TEST_F(GloveData, CommaListsWriteByPositionAndKeepTheRest) {
    glove->UpdateLevel("1,1,7");
    glove->UpdateLevel("3,0");
    EXPECT_EQ(glove->_gloveLevel, (std::map<int32_t, int32_t>{{1, 3}, {2, 0}, {3, 7}}));
    glove->UpdateTalent("x,4");
    EXPECT_EQ(glove->GetGloveTalent(1), 0);
    EXPECT_EQ(glove->GetGloveTalent(2), 4);
    EXPECT_EQ(glove->GetGloveForge(3), 0);  // never sent
    // Rune groups: two groups set gauntlets 1 and 2 and leave gauntlet 3 alone; a repeat keeps lengths.
    glove->_runeData[3] = {9, 9};
    glove->UpdateRuneData("1,2,3;4");
    glove->UpdateRuneData("1,2,3;4");
    EXPECT_EQ(glove->_runeData[1], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(glove->_runeData[2], (std::vector<int32_t>{4}));
    EXPECT_EQ(glove->_runeData[3], (std::vector<int32_t>{9, 9}));
    EXPECT_EQ(glove->GetRunePageNum(1), 1);  // missing reads as one page
}

TEST_F(GloveData, ActivityAndRows) {
    EXPECT_FALSE(glove->IsActive());
    glove->UpdateLevel("0,0,0");
    EXPECT_FALSE(glove->IsActive());
    glove->UpdateLevel("0,1");
    EXPECT_TRUE(glove->IsActive());
    EXPECT_FALSE(glove->IsGloveActive(1));
    ASSERT_NE(glove->GetNextGloveData(1), nullptr);
    EXPECT_EQ(glove->GetNextGloveData(1)->ID, 11);  // the activation row of an inactive gauntlet
    EXPECT_EQ(glove->GetCurGloveData(1), nullptr);
    const auto after = glove->GetAllAfterForgeData(1, 1);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]->LEVEL, 1);
    EXPECT_EQ(after[1]->LEVEL, 2);
}

TEST_F(GloveData, ModelsFollowTheWornGauntletAndItsForgeLevel) {
    EXPECT_EQ(glove->GetEquipRightModelID(-1, -1), 0);  // none worn
    EXPECT_EQ(glove->GetBagShowID(), 0);
    glove->CurEquipID = 1;
    glove->UpdateForge("2");
    EXPECT_EQ(glove->GetEquipRightModelID(-1, -1), 802);
    EXPECT_EQ(glove->GetEquipLeftModelID(-1, -1), 702);
    EXPECT_EQ(glove->GetEquipRightModelID(3, 0), 830);  // another player's worn gauntlet and forge level
    EXPECT_EQ(glove->GetBagShowID(), 902);
    EXPECT_EQ(glove->GetEquipRightModelID(2, 5), 0);
}

// Another player's glove on the role list and on his model is answered by the gauntlet data's own
// lookups: a level the facade leaves negative reads the local player's, as the data does.
TEST_F(GloveData, FacadeGlovesAskTheGauntletData) {
    InstallGloveLinks();
    glove->UpdateForge("2");
    std::vector<FacadeProperty> facade = {{50, 1, ""}, {46, 0, "-1,0,0"}};
    int32_t model = 0, tail = 0, item = 0;
    LoadConfigHelper::GetModelIDByRepeatedField(facade, model, tail);
    EXPECT_EQ(model, 802);  // the local gauntlet 1 at forge level 2
    facade[1].StrValue = "1,0,0";
    LoadConfigHelper::GetModelIDByRepeatedField(facade, model, tail);
    EXPECT_EQ(model, 801);
    LoadConfigHelper::GetItemIDByRepeatedField(facade, item, tail);
    EXPECT_EQ(item, 901);
    LoadConfigHelper::RemotePlayerForgeData = nullptr;
    LoadConfigHelper::EquipRightModelID = nullptr;
}

TEST_F(GloveData, UpgradeReplyPostsAndTellsTheGainedPoints) {
    UiRecorder ui({kUpdateData, kUpdateRoleValue});
    int refreshed = 0;
    Pad_GloveData::RefreshMainGlove = [&refreshed] { ++refreshed; };
    glove->HandleQuantaoUpgrade(Upgrade(1, 1, 0));  // the first activation
    glove->HandleQuantaoUpgrade(Upgrade(1, 2, 0));
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kUpdateData, kUpdateRoleValue, kUpdateData}));
    EXPECT_EQ(refreshed, 2);
    EXPECT_TRUE(tips->lastPopTip.empty());
    glove->HandleQuantaoUpgrade(Upgrade(1, 3, 2));
    EXPECT_EQ(tips->lastPopTip, "points+2");
    tips->lastPopTip.clear();
    glove->HandleQuantaoUpgrade(Upgrade(1, 4, 2));  // the same points: no message
    glove->HandleQuantaoUpgrade(Upgrade(2, 1, 0));  // a second gauntlet is no first activation
    EXPECT_TRUE(tips->lastPopTip.empty());
    EXPECT_EQ(std::count(ui.posted.begin(), ui.posted.end(), kUpdateRoleValue), 1);
    EXPECT_EQ(glove->GetGloveLevel(1), 4);
    Pad_GloveData::RefreshMainGlove = nullptr;
}

TEST_F(GloveData, PutOnWearsAndSwitchesToThePagesView) {
    UiRecorder ui({kSetActive});
    Com::Message::S_QUANTAO_PUTON m;
    m.set_idx(3);
    glove->HandleQuantaoPutOn(m);
    EXPECT_EQ(glove->CurEquipID, 3);
    EXPECT_EQ(ui.payloads, (std::vector<int>{0}));
}

TEST_F(GloveData, AutomaticForgeRunStopsAtTheLastRow) {
    glove->UpdateLevel("1");
    glove->GloveForgeAuto = true;
    UiRecorder ui({kUpdateData});
    glove->HandleQuantaoForge(Forge(1, 1));  // level 2 still ahead
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_FORGE"), 1u);
    EXPECT_TRUE(glove->GloveForgeAuto);
    glove->HandleQuantaoForge(Forge(1, 2));  // the last row
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_FORGE"), 1u);
    EXPECT_FALSE(glove->GloveForgeAuto);
    EXPECT_EQ(glove->GetGloveForge(1), 2);
    EXPECT_EQ(ui.posted.size(), 2u);
    glove->HandleQuantaoForge(Forge(1, 1));  // without a run nothing is sent
    EXPECT_EQ(SentCount("Com.Message.C_QUANTAO_FORGE"), 1u);
}

TEST_F(GloveData, TalentsLevelsAndSkillReplies) {
    EXPECT_EQ(glove->GetSkillMaxLvl(100), 2);
    EXPECT_EQ(glove->GetSkillMaxLvl(400), 0);  // a card skill
    EXPECT_EQ(glove->GetNextSkill(100)->SKILL_ID, 101);  // not learnt: the first level
    EXPECT_EQ(glove->GetCurSkill(100), nullptr);
    Com::Message::S_GET_SKILL_DATA data;
    data.add_bdskillmsg()->set_skillid(102);
    data.add_bdskillmsg()->set_skillid(401);
    data.add_bdskillmsg()->set_skillid(999);
    glove->HandleGetSkillData(data);
    EXPECT_EQ(glove->GetCurSkill(100)->SKILL_ID, 102);
    EXPECT_EQ(glove->GetNextSkill(100), nullptr);  // 103 has no row
    EXPECT_FALSE(glove->_skillData.contains(400));
    UiRecorder ui({kUpdateData});
    Com::Message::S_BD_SKILL_UPGRADE up;
    up.set_skillid(201);
    up.set_newskillid(201);
    glove->HandleUpgradeSkill(up);
    up.set_skillid(999);
    glove->HandleUpgradeSkill(up);  // unknown: nothing changes, still posted
    EXPECT_EQ(glove->_skillData[200], 201);
    EXPECT_EQ(ui.posted.size(), 2u);
}

TEST_F(GloveData, ResetRepliesReachTheFeatureOfTheirType) {
    glove->_skillData = {{100, 102}, {200, 201}, {300, 301}};
    auto* card = PadDataManager::Get<Pad_CardData>("CardData");
    ASSERT_NE(card, nullptr);
    const auto reset = [](int32_t type, int32_t points) {
        Com::Message::S_BD_SKILL_RESET m;
        m.set_type(type);
        m.set_skillpoint(points);
        NetSocket::Handler::SBDSkillResetHandler h;
        const std::string bytes = m.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 6306);
        h.action();
    };
    reset(50, 9);
    reset(54, 9);
    EXPECT_EQ(glove->_skillData, (std::map<int32_t, int32_t>{{100, 102}, {200, 201}, {300, 301}}));
    EXPECT_TRUE(glove->_gloveTalent.empty());
    reset(52, 5);  // gauntlet 2 only
    EXPECT_EQ(glove->_skillData, (std::map<int32_t, int32_t>{{100, 102}, {200, 0}, {300, 301}}));
    EXPECT_EQ(glove->GetGloveTalent(2), 5);
    reset(53, 1);
    EXPECT_EQ(glove->_skillData[300], 0);
    EXPECT_EQ(glove->GetGloveTalent(3), 1);
    card->SkillData = {{400, 401}};
    reset(4, 7);
    EXPECT_EQ(card->SkillData.at(400), 0);
    EXPECT_EQ(card->SkillPoint, 7);
    EXPECT_EQ(tips->lastPopTip, "card.resetsuc");
}

TEST_F(GloveData, FightValuesCountOnlyWhileWorn) {
    glove->UpdateLevel("2");
    glove->UpdateForge("1");
    glove->_skillData = {{100, 101}, {200, 201}};
    glove->UpdateRuneData("61,62");
    EXPECT_EQ(glove->GetFightValue(), 0);
    glove->CurEquipID = 1;
    // Level row 12: 201 x 0.5 = 100 (truncated), 20 x 3 = 60, attribute 9 has no weight.
    EXPECT_EQ(glove->GetUpLvlFightValue(), 160);
    EXPECT_EQ(glove->GetForgeFightValue(), 6);
    // Talents of every gauntlet: 10 x 0.5 + 1 x 3 + 5 x 3.
    EXPECT_EQ(glove->GetTalentFightValue(), 23);
    // Runes: 61 counts only before its '|' (10 x 0.5), 62 gives 3; no suit on a half page.
    EXPECT_EQ(glove->GetRuneFightValue(), 8);
    EXPECT_EQ(glove->GetFightValue(), 197);
    // A full page of suit 1 at level 1 adds its 10 x 3.
    glove->UpdateRuneData("61,62,63,64,65,66");
    glove->UpdateSuitLvl("1,0");
    EXPECT_EQ(glove->GetCurEquipSuit(1, 1), 1);
    EXPECT_EQ(glove->GetRuneFightValue(), 38);
}

TEST_F(GloveData, SlotsPagesAndSuits) {
    glove->UpdateRuneData("1,2,3,4,5,6");
    EXPECT_EQ(glove->GetRuneData(1, 1, 6), 6);
    EXPECT_EQ(glove->GetRuneData(1, 2, 1), 0);  // index 6 past a six-entry list
    glove->_runeData[1].push_back(77);
    EXPECT_EQ(glove->GetRuneData(1, 2, 1), 77);
    EXPECT_EQ(glove->GetRuneData(2, 1, 1), 0);
    glove->UpdateSuitLvl("0,0");
    // Five runes never make a suit in use; 61-66 satisfy suits 1 and 2 is lowest-first.
    glove->UpdateRuneData("61,62,63,64,65,0;61,62,63,64,65,67");
    EXPECT_FALSE(glove->IsSuitInUse(1, 1, 1));
    EXPECT_EQ(glove->GetCurEquipSuit(1, 1), 0);
    EXPECT_EQ(glove->GetCurEquipSuit(2, 1), 2);
    EXPECT_EQ(glove->GetSuitIDByList({61, 62, 63, 64, 65, 66, 67}), 1);
    // The pool adds the bag's runes to the page's.
    AddCell(500, 66);
    EXPECT_TRUE(glove->IsSuitCanUse(1, 1, 1, nullptr));
    EXPECT_FALSE(glove->IsSuitCanUse(1, 1, 2, nullptr));
    EXPECT_TRUE(glove->IsHaveRune(1, 1, 66, nullptr));
    const std::vector<int32_t> given{67};
    EXPECT_TRUE(glove->IsHaveRune(1, 1, 67, &given));
    EXPECT_FALSE(glove->IsSuitCanUse(3, 1, 1, nullptr));  // no slot list
}

TEST_F(GloveData, RuneRepliesWriteOnlyInsideTheSlotList) {
    glove->UpdateRuneData("0,0,0,0,0,0");
    UiRecorder ui({kUpdateData, kSetRuneTog, kComposeFinish});
    Com::Message::S_QUANTAO_INLAY inlay;
    inlay.set_idx(1);
    inlay.set_pos(6);
    inlay.set_itemid(61);
    glove->HandleQuantaoInlay(inlay);
    EXPECT_EQ(glove->GetRuneData(1, 1, 6), 61);
    inlay.set_pos(7);
    glove->HandleQuantaoInlay(inlay);
    inlay.set_idx(2);
    inlay.set_pos(1);
    glove->HandleQuantaoInlay(inlay);
    EXPECT_EQ(glove->_runeData[1].size(), 6u);
    EXPECT_FALSE(glove->_runeData.contains(2));
    EXPECT_TRUE(Logged("has no rune slot 7"));
    Com::Message::S_QUANTAO_UNINLAY un;
    un.set_idx(1);
    un.set_pos(6);
    glove->HandleQuantaoUnInlay(un);
    EXPECT_EQ(glove->GetRuneData(1, 1, 6), 0);
    // A suit change with an empty list only stores the level.
    Com::Message::S_QUANTAO_SUIT_CHANGE change;
    change.set_idx(1);
    change.set_suitid(2);
    change.set_suitlevel(3);
    glove->HandleQuantaoSuitChange(change);
    EXPECT_EQ(glove->GetSuitLvl(2), 3);
    EXPECT_EQ(glove->_runeData[1], (std::vector<int32_t>(6, 0)));
    ui.posted.clear();
    ui.payloads.clear();
    Com::Message::S_QUANTAO_OPEN_PAGE open;
    open.set_idx(1);
    open.set_page(2);
    glove->HandleQuantaoOpenPage(open);
    EXPECT_EQ(glove->GetRunePageNum(1), 2);
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kUpdateData, kSetRuneTog}));
    EXPECT_EQ(ui.payloads[1], 1);
    Com::Message::S_QUANTAO_SYNTHETIZE syn;
    syn.set_itemid(61);
    glove->HandleQuantaoSynThetize(syn);
    EXPECT_EQ(ui.posted.back(), kComposeFinish);
}

TEST_F(GloveData, PageDots) {
    glove->UpdateLevel("1");
    glove->UpdateRuneData("61,62,63,64,65,66");
    glove->UpdateSuitLvl("0,0");
    AddCell(500, 67);
    EXPECT_FALSE(glove->CheckPageRed(1, 1));  // a full page
    glove->UpdateRuneData("61,62,63,64,0,0");
    cells.Clear();
    AddCell(501, 61);  // already on the page
    EXPECT_FALSE(glove->CheckPageRed(1, 1));
    AddCell(502, 68);
    EXPECT_TRUE(glove->CheckPageRed(1, 1));
    // One empty slot: a rune completing a suit never lights it, neither while no other page wears
    // that suit nor while one does; a rune that completes no suit lights it.
    glove->UpdateRuneData("61,62,63,64,65,0");
    glove->UpdateRunePage("2");
    cells.Clear();
    AddCell(503, 66);
    EXPECT_FALSE(glove->CheckPageRed(1, 1));
    glove->UpdateRuneData("61,62,63,64,65,0,61,62,63,64,65,66");
    EXPECT_FALSE(glove->CheckPageRed(1, 1));
    AddCell(504, 68);
    EXPECT_TRUE(glove->CheckPageRed(1, 1));
    EXPECT_FALSE(glove->CheckPageRed(3, 1));  // no slot list
    EXPECT_TRUE(glove->CheckRuneRed());
    EXPECT_TRUE(glove->GetPageRed(1, 1));
    EXPECT_FALSE(glove->GetPageRed(1, 2));
}

TEST_F(GloveData, ActivationDotAndConditions) {
    counts[kStone] = 1;
    role.level = 19;
    EXPECT_TRUE(glove->CheckActiveRed());  // gauntlet 3 alone
    EXPECT_FALSE(glove->GetGloveRed(1, Pad_GloveData::kRedActive));
    role.level = 20;
    EXPECT_TRUE(glove->CheckActiveRed());
    EXPECT_TRUE(glove->GetGloveRed(1, Pad_GloveData::kRedActive));
    EXPECT_FALSE(glove->GetGloveRed(2, Pad_GloveData::kRedActive));  // a two-value condition
    EXPECT_TRUE(glove->GetGloveRed(3, Pad_GloveData::kRedActive));   // -1: any role level
    counts[kStone] = 0;
    glove->CheckActiveRed();
    EXPECT_FALSE(glove->GetGloveRed(1, Pad_GloveData::kRedActive));
    EXPECT_FALSE(glove->GetGloveRed(2, 40));
}

TEST_F(GloveData, EntryDotAndGrowthGuide) {
    auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(roleData, nullptr);
    EXPECT_FALSE(glove->GetGloveRed(2, 4));  // before any check
    // Nothing worn: the activation result, and nothing in the guide entry.
    role.level = 1;
    EXPECT_TRUE(glove->CheckSingleRed());  // gauntlet 3 needs no level
    EXPECT_EQ(glove->_strong->Count(), 0u);
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);
    // Gauntlet 3 worn with points left: the talent flag.
    glove->UpdateLevel("0,0,1");
    glove->UpdateTalent("0,0,2");
    glove->CurEquipID = 3;
    EXPECT_TRUE(glove->CheckSingleRed());
    EXPECT_TRUE(glove->_strong->Get(StrongEnum::ADDPOINT_GLOVE));
    EXPECT_FALSE(glove->_strong->Get(StrongEnum::UPLEVEL_GLOVE));
    EXPECT_EQ(glove->_strong->Link(), "openui_glove_2");
    EXPECT_EQ(glove->_strong->GetSortIndex(), 7);
    // Upgrade and forge flags of gauntlet 1 come from the bag.
    glove->UpdateLevel("1,0,0");
    glove->UpdateTalent("0,0,0");
    glove->CurEquipID = 1;
    EXPECT_FALSE(glove->CheckSingleRed());
    counts[kExpItem] = 1;
    counts[kForgeItem] = 2;
    EXPECT_TRUE(glove->CheckSingleRed());
    EXPECT_EQ(glove->_strong->Link(), "openui_glove_0");
    EXPECT_TRUE(glove->GetGloveRed(1, Pad_GloveData::kRedForge));
    glove->CurEquipID = 4;
    EXPECT_FALSE(glove->CheckSingleRed());
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);  // one entry per sort index
}

TEST_F(GloveData, EffectSwitchesAreStoredPerRole) {
    int shown = 0;
    Pad_GloveData::ShowMainGlove = [&shown] { ++shown; };
    // Each refresh of the other players with the setting they read when it runs.
    std::vector<std::pair<bool, int>> remote;
    Pad_GloveData::ShowRemoteGlove = [&remote](bool hideAll) {
        remote.emplace_back(hideAll, engine::Settings::GetInt("9001_glove_alleffect", -1));
    };
    EXPECT_FALSE(glove->HideAllEffect());
    glove->SetHideAllEffect(true);
    EXPECT_EQ(engine::Settings::GetInt("9001_glove_alleffect", -1), 1);
    glove->SetHideAllEffect(false);
    EXPECT_EQ(remote, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 0}}));
    glove->SetHideAllEffect(true);
    Pad_GloveData::ShowRemoteGlove = nullptr;
    glove->SetHideSelfEffect(true);
    EXPECT_EQ(engine::Settings::GetInt("9001_glove_selfeffect", -1), 1);
    EXPECT_EQ(shown, 1);
    glove->SetHideSelfEffect(false);
    EXPECT_EQ(engine::Settings::GetInt("9001_glove_selfeffect", -1), 0);
    EXPECT_TRUE(glove->HideAllEffect());
    Pad_GloveData::ShowMainGlove = nullptr;
}

TEST_F(GloveData, RealignedRequestBytes) {
    CServicesGlove::SendQuantaoInlay(2, 77, 10);
    CServicesGlove::SendQuantaoSuitChange(1, 2, 3);
    CServicesGlove::SendQuantaoSynThetize({});
    ASSERT_EQ(sentBytes.size(), 3u);
    EXPECT_EQ(sentBytes[0], std::string("\x08\x02\x10\x0A\x18\x4D"));
    EXPECT_EQ(sentBytes[1], std::string("\x08\x01\x10\x03\x18\x02"));
    EXPECT_TRUE(sentBytes[2].empty());
}

TEST_F(GloveData, InitDataRunsTheDotsAndUnlearnsEveryTalent) {
    glove->_skillData[100] = 102;
    glove->InitData();
    EXPECT_EQ(glove->_skillData.at(100), 0);
    EXPECT_EQ(glove->_gloveRed.size(), 3u);
}

TEST_F(GloveData, TheRedCommandPostsTheEntryRuleBehindTheLevelGate) {
    auto cmd = CheckCommandFactory::CreateCommand(AppType::Glove);
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->CheckCondition(AppType::Glove));
    EXPECT_FALSE(cmd->CheckCondition(AppType::Wing));
    struct Screen : CorvEventFrame::KrellBase {
        std::vector<std::pair<AppType, std::function<bool()>>> got;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
            got.emplace_back(m.Data(), m.DataTwo());
        }
    } screen;
    static constexpr uint16_t kSetRedPoint[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kSetRedPoint);
    cmd->Excute();
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kSetRedPoint);
    ASSERT_EQ(screen.got.size(), 1u);
    EXPECT_EQ(screen.got[0].first, AppType::Glove);
    const PadHost::PlayerFacts saved = PadHost::Player;
    auto savedRead = PadHost::ReadPlayer;
    PadHost::ReadPlayer = nullptr;
    PadHost::Player.level = 14;
    EXPECT_FALSE(screen.got[0].second());  // gauntlet 3 could be activated, but the level gate holds
    PadHost::Player.level = 15;
    EXPECT_TRUE(screen.got[0].second());
    PadHost::Player = saved;
    PadHost::ReadPlayer = savedRead;
}

}  // namespace
