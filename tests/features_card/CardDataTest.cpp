// The card collection data object on small tables: the property sync and its tips, the replies
// and what they post, the collection filters and groups, card and ability-skill queries, the red
// dots (collection, skills, cards, spare cards), the fight value and the request bytes.
#include <string>
#include <vector>

#include "CardFixture.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tujian.h"
#include "config/tables/T_base_tujian_card.h"
#include "config/tables/T_base_tujian_show.h"
#include "features/card/CServicesCard.h"
#include "features/card/StrongCard.h"
#include "features/card/TemCardCtr.h"
#include "features/card/item_card_data.h"
#include "features/role/Pad_RoleInfoData.h"
#include "ui/PadDataManager.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "protocol/proto/card.pb.h"
#include "protocol/proto/skill.pb.h"
#include "world/skills/CServicesSkill.h"

namespace {

using config_tables_test::Store;
using cardtest::UiRecorder;

constexpr uint16_t kTogData = 40253, kTogRed = 40254, kAbility = 40256, kLevelUp = 39973;

class CardData : public cardtest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,BATTLE_RATE\n1,0.5\n2,3\n");
        Store<T_base_tujian>("TujianContainer", "LEVEL,EXP,POINT\n5,50,1\n6,60,2\n7,70,4\n");
        // Skill 400: two levels; skill 500 needs 400 at its second level; 600 on ability page 2;
        // 100 is a gauntlet talent, not a card skill.
        Store<T_base_bd_skill>("BdSkillContainer",
                               "SKILL_ID,BASE_SKILL_ID,NEW_TYPE,MINI_TYPE,BEFORE_SKILL_ID,SKILL_LEVEL,STUDY_LEVEL,"
                               "SKILL_POINT,SKILL_EFFECT3\n"
                               "401,400,4,1,0,1,2,1,\"1,100\"\n"
                               "402,400,4,1,0,2,5,2,\"1,200\"\n"
                               "501,500,4,1,402,1,1,1,\"2,10\"\n"
                               "601,600,4,2,0,1,1,1,\"2,3;9,5;2\"\n"
                               "101,100,5,1,0,1,1,1,\"1,10\"\n");
        // Cards 101 (three levels) and 102 (a cost of one field) of kind 1, 201 of kind 2.
        Store<T_base_tujian_card>("TujianCardContainer",
                                  "ID,LEVEL,EXP,COST_ITEM,PRO,TUJIAN_EXP,TYPE\n"
                                  "101,1,0,\"9101,2\",\"1,100\",10,1\n"
                                  "101,2,100,\"9101,2\",\"1,200\",20,1\n"
                                  "101,3,300,\"9101,2\",\"1,300;2,5\",30,1\n"
                                  "102,1,0,9102,\"1,10\",10,1\n"
                                  "201,1,0,\"9201,1\",\"2,10\",10,2\n"
                                  "201,2,150,\"9201,1\",\"2,20\",20,2\n");
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE1\n9101,22000,22000,101\n9201,22000,22000,201\n"
                           "9300,22000,1,101\n");
        // The role is sex 1, career 2, level 30.
        Store<T_base_tujian_show>("TujianShowContainer",
                                  "ID,SEX,CAREER,PAGE,TYPE,TYPE_LEVEL,TASKID\n"
                                  "1,2,0,1,1,1,\"11,21\"\n"
                                  "2,1,2,1,2,-1,12\n"
                                  "3,0,0,1,1,1,13\n"
                                  "4,2,3,1,1,1,14\n"
                                  "5,2,0,1,3,40,15\n"
                                  "6,2,0,12,1,1,16\n"
                                  "7,2,0,2,1,1,17\n"
                                  "8,2,0,1,1,1,18\n");
        Store<T_base_general>("generalContainer", "KEY,VALUE\ntujian_open_page,\"0,1,2,5,6\"\n");
        card->InitData();
    }
    // A held collection task (a finished one with state 1).
    void HoldTask(int32_t taskId, int32_t state) {
        PlayerTaskData t;
        t.TaskID = taskId;
        t.SubmitState = state;
        MissionData::Instance().mTujianTask.Set(taskId, t);
    }
    static std::vector<int32_t> Ids(const Pad_CardData::ShowList& rows) {
        std::vector<int32_t> out;
        for (const auto* r : rows) out.push_back(r->ID);
        return out;
    }
};

TEST_F(CardData, PropertySyncAndItsTips) {
    UiRecorder ui({kLevelUp, kAbility});
    card->UpdatePlayerLvl(5, 1);  // the login's full sync: silent
    EXPECT_EQ(card->PlayerLvl, 5);
    EXPECT_TRUE(tips->lastPopTip.empty());
    card->UpdatePlayerLvl(7, 0);
    EXPECT_EQ(tips->lastPopTip, "level 7 points 6");  // POINT of levels 6 and 7
    card->UpdatePlayerLvl(7, 0);                      // no rise: no second tip
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kLevelUp}));

    tips->lastPopTip.clear();
    card->UpdateCardExp(300, 1);
    card->UpdateCardExp(100, 0);  // spent on an upgrade
    EXPECT_TRUE(tips->lastPopTip.empty());
    card->UpdateCardExp(160, 0);
    EXPECT_EQ(tips->lastPopTip, "exp +60");
    EXPECT_EQ(card->CardExp, 160);

    card->UpdataCardLevel("101,2;102");
    EXPECT_EQ(card->_cardLvl, (std::map<int32_t, int32_t>{{101, 2}}));
    EXPECT_TRUE(card->CardIsActive(101));
    card->UpdataCardLevel("201,1");  // not cleared: 101 keeps its level
    EXPECT_EQ(card->GetCurLvl(101), 2);

    card->UpdateTypeExp("1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(card->GetTypeExp(1), 1);
    EXPECT_EQ(card->GetTypeExp(10), 10);
    EXPECT_EQ(card->GetTypeExp(0), 0);
    EXPECT_EQ(card->GetTypeExp(11), 0);
    card->UpdateTypeExp("7,");  // slot 1 reads 0, the others keep theirs
    EXPECT_EQ(card->GetTypeExp(1), 7);
    EXPECT_EQ(card->GetTypeExp(2), 0);
    EXPECT_EQ(card->GetTypeExp(3), 3);

    card->UpdateTargetReceive("3,5");
    card->UpdateTargetReceive("3,5");
    EXPECT_EQ(card->_receiveTarget, (std::vector<int32_t>{3, 5}));
    card->UpdateSkillPoint(4);
    EXPECT_EQ(card->SkillPoint, 4);
    EXPECT_EQ(ui.posted.back(), kAbility);
}

TEST_F(CardData, RepliesStoreAndPost) {
    UiRecorder ui({kTogData, kTogRed, kAbility});
    Com::Message::S_TUJIAN_CARD_UPGRADE up;
    up.set_id(101);
    up.set_cardexp(40);
    up.set_level(1);
    card->HandleTujianCardUpgrade(up);
    EXPECT_EQ(card->GetCurLvl(101), 1);
    EXPECT_EQ(card->CardExp, 40);
    up.set_id(999);  // no row: stored all the same, still posted
    card->HandleTujianCardUpgrade(up);
    EXPECT_EQ(card->GetCurLvl(999), 1);

    card->UpdateTargetReceive("3,5");
    Com::Message::S_TUJIAN_CARD_SUIT suit;
    suit.set_id(7);
    card->HandleTujianCardSuit(suit);
    EXPECT_EQ(card->_receiveTarget, (std::vector<int32_t>{3, 5, 7}));
    EXPECT_TRUE(card->TargetHaveReceive(7));
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kTogData, kTogData, kTogData}));

    // The skill data lists only 400; an upgrade to a lower level is refused; the reset clears
    // every card skill, listed or not.
    Com::Message::S_GET_SKILL_DATA data;
    data.add_bdskillmsg()->set_skillid(402);
    data.add_bdskillmsg()->set_skillid(101);
    card->HandleGetSkillData(data);
    EXPECT_EQ(card->SkillData, (std::map<int32_t, int32_t>{{400, 402}, {500, 0}, {600, 0}}));
    Com::Message::S_BD_SKILL_UPGRADE lower;
    lower.set_skillid(402);
    lower.set_newskillid(401);
    card->HandleUpgradeSkill(lower);
    EXPECT_EQ(card->SkillData[400], 402);
    Com::Message::S_BD_SKILL_UPGRADE learn;
    learn.set_skillid(601);
    learn.set_newskillid(601);
    card->HandleUpgradeSkill(learn);
    EXPECT_EQ(card->SkillData[600], 601);

    ui.posted.clear();
    Com::Message::S_BD_SKILL_RESET reset;
    reset.set_type(4);
    reset.set_skillpoint(9);
    card->HandleResetBdSkill(reset);
    EXPECT_EQ(card->SkillData, (std::map<int32_t, int32_t>{{400, 0}, {500, 0}, {600, 0}}));
    EXPECT_EQ(card->SkillPoint, 9);
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kAbility, kTogRed}));
    EXPECT_EQ(tips->lastPopTip, "card.resetsuc");
}

TEST_F(CardData, CollectionListsFilterByRoleAndGroupInTableOrder) {
    EXPECT_TRUE(card->CheckPageOpen(5));
    EXPECT_FALSE(card->CheckPageOpen(3));
    EXPECT_FALSE(card->CheckPageOpen(4));
    // Sex 0 and career 3 are left out; the level filter is only the groups'.
    EXPECT_EQ(Ids(card->GetTujianDataByPage(1)), (std::vector<int32_t>{1, 2, 5, 8}));
    const auto& groups = card->GetTujianTypeDataByPage(1);
    std::vector<int32_t> types;
    for (const auto& [type, rows] : groups) types.push_back(type);
    EXPECT_EQ(types, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Ids(*groups.Find(1)), (std::vector<int32_t>{1, 8}));
    EXPECT_FALSE(card->GetTypeRed(9).has_value());
    // Entry 1's second task is the one held; finished, it reddens its group only.
    HoldTask(21, 1);
    EXPECT_TRUE(card->IsTujianRed(1));
    EXPECT_EQ(card->GetTypeRed(1), (std::vector<bool>{true, false}));
}

TEST_F(CardData, CollectionEntriesOutsideThePagesAreSkippedAndLogged) {
    EXPECT_TRUE(Logged("card entry 6: page 12"));
    HoldTask(16, 1);
    card->CheckTujianRed();
    EXPECT_FALSE(card->GetTujianRed(12));
    EXPECT_FALSE(card->_togshow.contains(12));
}

TEST_F(CardData, CardQueries) {
    card->UpdataCardLevel("101,1;201,2");
    EXPECT_EQ(card->GetCurCardData(101)->LEVEL, 1);
    EXPECT_EQ(card->GetNextCardData(101)->LEVEL, 2);
    EXPECT_EQ(card->GetNextCardData(201), nullptr);  // past the last level
    EXPECT_EQ(card->GetCurCardData(102), nullptr);
    EXPECT_EQ(card->GetNextCardData(102)->LEVEL, 1);
    EXPECT_EQ(card->GetCardType(201), 2);
    EXPECT_EQ(card->GetCardType(7), 0);
    EXPECT_EQ(card->GetCardIDs(1), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(card->GetCardIDs(-1), (std::vector<int32_t>{101, 102, 201}));
    EXPECT_EQ(card->GetMaxCardProgress(1), 4);
    EXPECT_EQ(card->GetActiveNum(1), 1);
    EXPECT_EQ(card->GetActiveNum(2), 1);
}

TEST_F(CardData, AbilitySkillQueries) {
    EXPECT_EQ(card->AbilityPageData.At(1), (std::vector<int32_t>{400, 500}));
    EXPECT_EQ(card->GetMaxSkillLvl(400), 2);
    EXPECT_EQ(card->GetMaxSkillLvl(100), 0);  // not a card skill
    // Nothing learned: level 0, the first row current, the second next.
    EXPECT_EQ(card->GetCurSkillLvl(400), 0);
    EXPECT_EQ(card->GetCurSkillData(400)->SKILL_ID, 401);
    EXPECT_EQ(card->GetNextSkillData(400)->SKILL_ID, 402);
    EXPECT_EQ(card->GetMaxSkillData(400)->SKILL_ID, 402);
    EXPECT_EQ(card->GetCurSkillData(100), nullptr);
    int32_t before = -1;
    EXPECT_TRUE(card->CheckBeforeSkill(400, before));
    EXPECT_EQ(before, 0);
    EXPECT_FALSE(card->CheckBeforeSkill(500, before));
    EXPECT_EQ(before, 402);
    card->SkillData[400] = 401;
    EXPECT_FALSE(card->CheckBeforeSkill(500));
    card->SkillData[400] = 402;
    EXPECT_TRUE(card->CheckBeforeSkill(500));
    EXPECT_EQ(card->GetNextSkillData(400), nullptr);
    card->SkillData[600] = 601;
    EXPECT_EQ(card->GetTotalSkillLevel(1), 2);
    EXPECT_EQ(card->GetTotalSkillLevel(2), 1);
    EXPECT_EQ(card->GetTotalSkillLevel(8), 0);
    // A second set-up adds nothing to the ability pages.
    card->InitAbilityData();
    EXPECT_EQ(card->AbilityPageData.At(1), (std::vector<int32_t>{400, 500}));
    EXPECT_EQ(card->SkillData[400], 0);
}

TEST_F(CardData, SkillRedsFollowStudyLevelPointsAndPrerequisite) {
    struct Case {
        int32_t level, points, learned400;
        bool red400, red500;
    };
    // 400 asks level 2 and 1 point for its first row, level 5 and 2 points for its second; 500
    // asks 400 at level 2.
    const Case cases[] = {
        {1, 9, 0, false, false}, {2, 1, 0, true, false}, {2, 0, 0, false, false},
        {4, 9, 401, false, false}, {5, 2, 401, true, false}, {1, 1, 402, false, true},
    };
    for (const Case& c : cases) {
        card->PlayerLvl = c.level;
        card->SkillPoint = c.points;
        card->SkillData[400] = c.learned400;
        const bool any = card->CheckSkillRed();
        EXPECT_EQ(card->GetSkillRed(400), c.red400) << c.level << "/" << c.points << "/" << c.learned400;
        EXPECT_EQ(card->GetSkillRed(500), c.red500) << c.level << "/" << c.points << "/" << c.learned400;
        EXPECT_EQ(card->GetTujianRed(0), any);
    }
}

TEST_F(CardData, CardRedsAndSpareCards) {
    // Not active: red when the cost item is held in its count; a one-field cost never is.
    counts[9101] = 1;
    counts[9102] = 5;
    EXPECT_FALSE(card->CheckCardRed());
    counts[9101] = 2;
    EXPECT_TRUE(card->CheckCardRed());
    EXPECT_TRUE(card->GetCardRed(101));
    EXPECT_FALSE(card->GetCardRed(102));
    EXPECT_TRUE(card->GetTujianRed(6));
    EXPECT_FALSE(card->GetTujianRed(5));

    // Active: red only for the very next level when the pool covers it.
    counts.clear();
    card->UpdataCardLevel("101,1;201,1");
    card->CardExp = 99;
    EXPECT_FALSE(card->CheckCardRed());
    EXPECT_FALSE(card->GetCardRed(101)) << "the earlier pass's dot is lowered";
    EXPECT_FALSE(card->GetTujianRed(6));
    card->CardExp = 300;  // covers levels 2 and 3 of 101, only level 2 counts
    EXPECT_TRUE(card->CheckCardRed());
    EXPECT_TRUE(card->GetCardRed(101));
    EXPECT_TRUE(card->GetCardRed(201));

    // A spare item of an active kind-1 card reddens key 6 with nothing to upgrade; an item of
    // another sub type is no card.
    card->CardExp = 0;
    AddCell(1, 9300);
    EXPECT_FALSE(card->CheckCardRed());
    AddCell(2, 9101);
    EXPECT_TRUE(card->CheckCardRed());
    EXPECT_TRUE(card->GetBreakRed(1));
    EXPECT_FALSE(card->GetBreakRed(2));
    EXPECT_TRUE(card->GetTujianRed(6));
    EXPECT_FALSE(card->GetTujianRed(5));
}

TEST_F(CardData, SingleRedJoinsTheThreeChecksAndFillsTheGuideEntry) {
    EXPECT_FALSE(card->CheckSingleRed());
    card->PlayerLvl = 2;
    card->SkillPoint = 1;
    EXPECT_TRUE(card->CheckSingleRed());
    EXPECT_TRUE(card->_strong->Get(StrongEnum::CARD_SKILL));
    // The entry is on the role's be-stronger list, once however many passes run.
    auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(roleData, nullptr);
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);
    ASSERT_EQ(roleData->StrongRed.RedList.size(), 1u);
    EXPECT_EQ(roleData->StrongRed.RedList[0].lock(), std::static_pointer_cast<IStrong>(card->_strong));
    card->SkillPoint = 0;
    HoldTask(17, 1);
    EXPECT_TRUE(card->CheckSingleRed());
    EXPECT_TRUE(card->GetTujianRed(2));
    EXPECT_FALSE(card->_strong->Get(StrongEnum::CARD_SKILL));
}

TEST_F(CardData, FightValueOfSkillsAndActiveCards) {
    // Skill 402: 0.5 x 200; skill 601: 3 x 3, the unknown attribute 9 and the lone field add 0.
    card->SkillData[400] = 402;
    card->SkillData[600] = 601;
    EXPECT_EQ(card->GetSkillFightValue(), 109);
    // Card 101 at level 3: 0.5 x 300 + 3 x 5; card 201 not active.
    card->UpdataCardLevel("101,3;201,0");
    EXPECT_EQ(card->GetCardFightValue(), 165);
    EXPECT_EQ(card->GetFightValue(), 274);
}

TEST_F(CardData, RequestBytes) {
    CServicesCard::SendTujianCardUpgrade(101);
    CServicesCard::SendTujianCardSuit(3);
    CServicesSkill::SendSkillReset(4);
    ASSERT_EQ(sentBytes.size(), 3u);
    EXPECT_EQ(sentBytes[0], std::string("\x08\x65"));
    EXPECT_EQ(sentBytes[1], std::string("\x08\x03"));
    EXPECT_EQ(sentBytes[2], std::string("\x08\x04"));
}

}  // namespace

namespace {

TEST(CardRecords, TheRechargeRecordStartsWithoutListsAndTheMarkerIsAType) {
    const item_card_data fresh;
    EXPECT_FALSE(fresh.cards.has_value());
    EXPECT_FALSE(fresh.fetched_cards.has_value());
    // Templates name the marker by its type name.
    EXPECT_NE(engine::TypeRegistry::Find("TemCardCtr"), nullptr);
}

}  // namespace
