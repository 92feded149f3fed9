// The tail data object over small tail tables: level and model, the tab levels, the texts the
// property sync hands it, hearts and element points, the four fight values, the red dots and
// the growth guide's tail entry.
#include <cstdint>
#include <string>
#include <vector>

#include "TailFixture.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleLinks.h"
#include "features/tail/TailLinks.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongTail.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadHost.h"

namespace tailtest {
namespace {

using Tail = TailFixture;

TEST_F(Tail, LevelZeroIsInactiveYetKnowsItsActivationRow) {
    TailRows();
    EXPECT_FALSE(Data().IsActive());
    EXPECT_EQ(Data().GetTailModel(), 0);
    EXPECT_EQ(Data().CalculateFightValue(), 0);
    ASSERT_NE(Data().GetActiveTailData(), nullptr);
    EXPECT_EQ(Data().GetActiveTailData()->TAIL_LEVEL, 1);
    EXPECT_EQ(Data().GetTailUplvlData(), nullptr);
    EXPECT_EQ(Data().GetTailNextUplvlData()->TAIL_LEVEL, 1);
}

TEST_F(Tail, ANewLevelWithARowDressesTheMainPlayerAndEveryLevelIsStored) {
    TailRows();
    Data().SetTailLevel(2);
    Data().SetTailLevel(2);  // unchanged: no second dressing
    Data().SetTailLevel(9);  // no row: the look stays, the level is kept
    EXPECT_EQ(mainModels, std::vector<int32_t>{110002});
    EXPECT_EQ(Data().TailLevel(), 9);
    EXPECT_EQ(Data().GetTailModel(3), 110003);
    Data().SetTailLevel(3);
    EXPECT_EQ(Data().GetTailNextUplvlData(), nullptr);  // the top level
}

TEST_F(Tail, TabsOpenByTheirLevelAndAMissingTabNeverOpens) {
    TailRows("1,1,2");
    Data().InitData();
    Data().SetTailLevel(2);
    EXPECT_TRUE(Data().CheckTogShow(0));
    EXPECT_TRUE(Data().CheckTogShow(2));
    EXPECT_FALSE(Data().CheckTogShow(3));  // three values: no enchant tab
    EXPECT_FALSE(Data().CheckTogShow(-1));
    EnchantRows();
    role.gold = 1 << 30;
    bag[7001] = 10;
    EXPECT_FALSE(Data().CheckRnchantRed());
    Data().SetTailLevel(1);
    EXPECT_FALSE(Data().CheckTogShow(2));
}

TEST_F(Tail, PropertyTextsFillSkillsAndElementPoints) {
    Data().UpdateCurSkills("11,1;12;13,2,9;x,3");
    EXPECT_EQ(Data().CurSkills, (Pad_TailData::SkillList{{11, 1}, {13, 2}, {0, 3}}));
    Data().UpdateNewSkills("");
    EXPECT_TRUE(Data().NewSkills.empty());

    Data().FiveProPoint = {9, 9, 9, 9, 9};
    Data().UpdateFiveProPoint("3,2");
    EXPECT_EQ(Data().FiveProPoint, (std::array<int32_t, 5>{3, 2, 9, 9, 9}));
    Data().UpdateFiveProPoint("1,2,3,4,5,6,7");
    EXPECT_EQ(Data().FiveProPoint, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Data().GetCurFivePoint(4), 5);
    EXPECT_EQ(Data().GetCurFivePoint(5), 0);
}

TEST_F(Tail, HeartsFollowTheBitsOfTheFlagsInTableOrder) {
    BlessRows();
    struct Case {
        int32_t flags;
        std::vector<int32_t> hearts;
    };
    const Case cases[] = {{5, {1, 0, 1, 0}}, {0, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}}, {15, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        Data().UpdateBlessActive(c.flags);
        EXPECT_EQ(Data().BlessActive(), c.hearts) << c.flags;
    }
    Data().UpdateBlessActive(1);
    Data().UpdateBlessActiveByID(5, 1);  // outside the hearts: nothing
    Data().UpdateBlessActiveByID(0, 1);
    Data().UpdateBlessActiveByID(2, 1);
    EXPECT_EQ(Data().BlessActive(), (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_TRUE(Data().IsBlessActive(1));
    EXPECT_FALSE(Data().IsBlessActive(2));
    EXPECT_TRUE(Data().IsBlessActive(3));  // no rows
    EXPECT_FALSE(Data().IsHeartActive(5));
    const auto& rows = Data().GetTailBlessData(2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, 3);
    EXPECT_EQ(rows[1]->ID, 4);
}

TEST_F(Tail, ElementPointRowsAndBoughtPoints) {
    EnchantRows();
    Data().FiveProPoint = {2, 0, 0, 0, 0};
    struct Case {
        int32_t pos, cur, next;  // row ids, 0 for none
    };
    const Case cases[] = {{0, 2, 0}, {1, 0, 3}, {4, 0, 0}, {5, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        const auto* cur = Data().GetCurAddPointData(c.pos);
        const auto* next = Data().GetNextAddPointData(c.pos);
        EXPECT_EQ(cur ? cur->ID : 0, c.cur) << c.pos;
        EXPECT_EQ(next ? next->ID : 0, c.next) << c.pos;
    }
    EXPECT_EQ(Data().GetMaxFivePoint(0), 2);
    EXPECT_EQ(Data().GetMaxFivePoint(1), 1);

    Data().CurEnchantPoint = 3;
    EXPECT_EQ(Data().GetMaxPoint(), 5);
    EXPECT_EQ(Data().GetHaveBuyPoint(), 0);  // no step yet
    Data().EnchantLevel = 1;                 // two free points
    EXPECT_EQ(Data().GetHaveBuyPoint(), 3);
    Data().CurEnchantPoint = 0;
    Data().FiveProPoint = {1, 0, 0, 0, 0};
    EXPECT_EQ(Data().GetHaveBuyPoint(), 0);  // fewer than the free ones
}

TEST_F(Tail, FightValuesSumTheirPairsEachTruncated) {
    TailRows();
    BlessRows();
    EnchantRows();
    Data().SetTailLevel(1);
    EXPECT_EQ(Data().CalculateFightValue(), 200);
    Data().SetTailLevel(2);
    EXPECT_EQ(Data().CalculateFightValue(), 200);  // the entry without a value adds nothing
    Data().SetTailLevel(3);
    EXPECT_EQ(Data().CalculateFightValue(), 300);  // attribute 3's weight is no number

    Data().CurSkills = {{11, 1}, {12, 2}};
    Data().NewSkills = {{11, 9}, {12, 9}, {13, 9}};
    EXPECT_EQ(Data().GetXilianFightValue(), 150);

    Data().UpdateBlessActive(7);  // bless 1 whole, bless 2 half
    EXPECT_EQ(Data().GetBlessFightValue(), 50 + 50 + 150 + 50);
    Data().UpdateBlessActive(15);
    EXPECT_EQ(Data().GetBlessFightValue(), 251 + 50 + 500);

    Data().EnchantLevel = 1;
    Data().FiveProPoint = {2, 1, 0, 0, 0};
    EXPECT_EQ(Data().GetEnchantFightValue(), 50 + 30 + 10);
    EXPECT_EQ(Data().GetFightValue(), 300 + 150 + 801 + 90);
}

TEST_F(Tail, TabRedDotsFollowCostsAndTheirTabs) {
    TailRows();
    BlessRows();
    EnchantRows();
    EXPECT_FALSE(Data().CheckUpLvlRed());  // level 0: the tab is closed
    Data().SetTailLevel(1);
    bag[7001] = 1;
    EXPECT_FALSE(Data().CheckUpLvlRed());  // two items needed
    bag[7001] = 2;
    EXPECT_TRUE(Data().CheckUpLvlRed());
    role.gold = 99;
    EXPECT_FALSE(Data().CheckUpLvlRed());
    role.gold = 1000;
    Data().SetTailLevel(2);
    bag[7001] = 100;
    EXPECT_FALSE(Data().CheckUpLvlRed());  // level 3's cost names an item without a count

    Data().SetTailLevel(1);
    Data().BlessRedId[9] = true;
    EXPECT_FALSE(Data().CheckBlessRed());  // the bless tab opens at level 2
    EXPECT_EQ(Data().BlessRedId.size(), 1u);
    Data().SetTailLevel(2);
    bag[7001] = 1;
    Data().UpdateBlessActive(1);
    EXPECT_TRUE(Data().CheckBlessRed());
    EXPECT_EQ(Data().BlessRedId, (std::map<int32_t, bool>{{1, false}, {2, true}, {3, true}, {4, false}}));

    Data().EnchantLevel = 1;
    EXPECT_FALSE(Data().CheckRnchantRed());  // step 2 costs 2000 gold
    role.gold = 2000;
    EXPECT_TRUE(Data().CheckRnchantRed());
}

TEST_F(Tail, TheRefineDotRisesOncePerDataObject) {
    TailRows();
    Data().SetTailLevel(1);
    bag[7001] = 1;
    role.Energy = 4;
    EXPECT_FALSE(Data().CheckXilianRed());  // short of energy: the one rise is kept
    role.Energy = 5;
    EXPECT_TRUE(Data().CheckXilianRed());
    EXPECT_FALSE(Data().CheckXilianRed());
    EXPECT_FALSE(Data().CheckXilianRed());
    PadDataManager::DisposAll();  // a new object may rise again
    Data().SetTailLevel(1);
    EXPECT_TRUE(Data().CheckXilianRed());
}

TEST_F(Tail, TheFeatureDotShowsAtOnceWhileTheFirstCheckIsPending) {
    TailRows();
    Data().SetTailLevel(1);
    bag[7001] = 2;
    auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(roleData, nullptr);

    Data().XilianRed = false;
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_FALSE(Data().UpLvlRed);  // the flags keep their values
    EXPECT_TRUE(Data().FirstCheckRed);  // only the bag clears it
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);
    EXPECT_FALSE(Data().Strong()->Get(StrongEnum::UPGRADE_TAIL));

    Data().FirstCheckRed = false;
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_TRUE(Data().UpLvlRed);
    EXPECT_TRUE(Data().Strong()->Get(StrongEnum::UPGRADE_TAIL));
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);  // offered once

    // Below the opening level the pending first check does not answer: the tests run, and
    // nothing is affordable (the refine dot rose above already).
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1819,50\n1820,5\n1821,50\n");
    Data().FirstCheckRed = true;
    bag[7001] = 0;
    EXPECT_FALSE(Data().CheckSingleRed());
    EXPECT_FALSE(Data().XilianRed);
    // "1819" below 0: open at any role level.
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1819,-1\n1820,5\n1821,50\n");
    role.level = 1;
    Data().UpLvlRed = false;
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_FALSE(Data().UpLvlRed);
}

TEST_F(Tail, MissingRequiredRowsReadAsZeroWithoutThrowing) {
    // No tables at all: every test answers no.
    Data().SetTailLevel(1);
    Data().CurSkills = {{11, 3}};
    Data().FirstCheckRed = false;
    EXPECT_NO_THROW({
        EXPECT_FALSE(Data().CheckSingleRed());
        EXPECT_EQ(Data().GetXilianFightValue(), 0);
        EXPECT_EQ(Data().GetFightValue(), 0);
    });
    EXPECT_FALSE(Data().CheckTogShow(0));
}

TEST_F(Tail, PropertyKeysLandWithoutAMessage) {
    TailRows();
    BlessRows();
    InstallTailLinks();
    Com::Message::S_SYN_PROPERTY_NEW m;
    auto add = [&m](int32_t key, int32_t value, const char* text) {
        auto* e = m.add_propertylist();
        e->set_key(key);
        e->set_value(value);
        e->set_strvalue(text);
    };
    add(36, 2, "");
    add(37, 0, "11,2");
    add(38, 0, "12,1;13,1");
    add(39, 5, "");
    add(40, 3, "");
    add(41, 4, "");
    add(42, 0, "1,0,2,0,3");
    role.UpdateSynPropertyNew(m);
    EXPECT_EQ(Data().TailLevel(), 2);
    EXPECT_EQ(Data().NewSkills.size(), 1u);
    EXPECT_EQ(Data().CurSkills.size(), 2u);
    EXPECT_EQ(Data().BlessActive(), (std::vector<int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(Data().EnchantLevel, 3);
    EXPECT_EQ(Data().CurEnchantPoint, 4);
    EXPECT_EQ(Data().FiveProPoint, (std::array<int32_t, 5>{1, 0, 2, 0, 3}));
    EXPECT_TRUE(ui.posted.empty());
}

}  // namespace
}  // namespace tailtest

namespace tailtest {
namespace {

using TailGuide = TailFixture;

TEST_F(TailGuide, TheGuideEntryTakesPartWhereTheRolesLimitListsItAndOpensTheTail) {
    InstallRoleLinks();
    StrongTail entry;
    struct Case {
        const char* limit;
        bool works;
    };
    for (const Case c : {Case{"0,8", true}, Case{"0,1,2", false}}) {
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", std::string("KEY,VALUE\n87,\"") + c.limit + "\"\n");
        PadDataManager::DisposAll();  // the role data reads the limit list once
        EXPECT_EQ(entry.IsWork(), c.works) << c.limit;
    }
    std::vector<std::string> links;
    auto saved = PadHost::Linkfun;
    PadHost::Linkfun = [&links](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
    entry.LinkFun();
    PadHost::Linkfun = saved;
    BeStrongRed::CheckStrongLimit = nullptr;
    EXPECT_EQ(links, std::vector<std::string>{"openui_tail"});
    EXPECT_FALSE(entry.IsWork());  // nobody to ask: it takes no part
}

}  // namespace
}  // namespace tailtest
