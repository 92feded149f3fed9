// The instance data: entries left and used, the current instance, the chosen instance for the
// level, the tab reds, sweep results and the reward order.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/tables/T_base_item.h"
#include "features/instance/SaoDangData.h"
#include "config/tables/T_base_pet_help.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/team/Pad_TeamData.h"
#include "features_instance/InstanceFixture.h"
#include "protocol/BattleType.h"

namespace instancetest {
namespace {

// Type 1: two modes of TIMES 3; type 2: one row; type 300: a team instance of level 30.
constexpr const char* kRows =
    "10101,1,a,1,3,10,100,3,\"1,2,4\",1,0,10\n"
    "10102,2,b,1,3,20,100,3,\"1,2,4\",1,0,10\n"
    "10201,1,c,2,3,10,100,2,,1,0,0\n"
    "30001,1,d,300,3,30,100,1,,1,0,0\n";

// Each test begins with the four rows above in the instance table and the role at level 20, so
// types 1 and 2 are open to the player and the team type 300 is not.
class CopyMapDataTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        Instances(kRows);
    }
};

// The shown count is the row's TIMES plus bought plus granted entries minus those used: 3 + 1 + 1
// - 3 = 2 in the first case. The red's count leaves the bought and granted ones out, so the same
// record gives 3 - 3 = 0.
TEST_F(CopyMapDataTest, EntriesLeftCountBoughtAndGrantedEntriesButTheRedDoesNot) {
    struct Case {
        int32_t type;
        bool recorded;
        int32_t times, buy, extra;
        int32_t left, freeLeft;
        const char* why;
    };
    constexpr Case cases[] = {
        {1, true, 3, 1, 1, 2, 0, "bought and granted entries show, the red counts free ones only"},
        {1, false, 0, 0, 0, 0, 3, "no record: nothing to show, all free entries for the red"},
        {2, true, 1, 0, 0, 1, 1, "one of two used"},
        {9, true, 0, 0, 0, 0, 0, "a type without rows"},
    };
    for (const Case& c : cases) {
        // The second case needs this: it tests type 1 without a record, while the case before it
        // has just stored one for that type.
        copy->CopyTimes.Clear();
        if (c.recorded) copy->CopyTimes.Set(c.type, Times(c.type, c.times, c.buy, c.extra));
        EXPECT_EQ(copy->GetCopyLevelLeftCnt(c.type), c.left) << c.why;
        const auto* rows = LoadConfigManager::InstanceContainer->CopyDict.Find(c.type);
        // Type 9 has no rows to pass to GetCount, so its freeLeft value is not compared.
        if (rows) EXPECT_EQ(copy->GetCount(*rows->front()), c.freeLeft) << c.why;
        EXPECT_EQ(copy->GetTimesToType(c.type), c.recorded ? c.times : 0) << c.why;
    }
}

TEST_F(CopyMapDataTest, CurrentInstanceIsFullOnlyInsideWithEveryEntryUsed) {
    EXPECT_FALSE(copy->CurrentInstanceTimesIsMax()) << "outside instances";
    copy->CurrentInstanceID = 10101;
    EXPECT_FALSE(copy->CurrentInstanceTimesIsMax()) << "no record for the type";
    // The limit is 3 free + 1 bought + 1 granted = 5. Four used entries leave one, and the fifth
    // makes the instance full.
    copy->CopyTimes.Set(1, Times(1, 4, 1, 1));
    EXPECT_FALSE(copy->CurrentInstanceTimesIsMax());
    copy->CopyTimes.Set(1, Times(1, 5, 1, 1));
    EXPECT_TRUE(copy->CurrentInstanceTimesIsMax());
    // The full record of type 1 is still stored, but 77 has no row that leads to a type, so the
    // answer falls back to false.
    copy->CurrentInstanceID = 77;
    EXPECT_FALSE(copy->CurrentInstanceTimesIsMax()) << "an instance without a row";
}

TEST_F(CopyMapDataTest, InstanceDataReplacesTheCountsAndUpdatesPostInOrder) {
    // A record of a type the message does not mention, so that replacing the counts can be told
    // from merging them.
    copy->CopyTimes.Set(2, Times(2, 1));
    Com::Message::S_REQ_INSTANCE_DATA msg;
    *msg.add_pitmsg() = Times(1, 1);
    *msg.add_pitmsg() = Times(1, 2);
    auto* log = msg.add_inslogmsg();
    log->set_instanceid(10101);
    log->set_valuation(3);
    copy->OnReqInstanceData(msg);
    EXPECT_EQ(copy->CopyTimes.size(), 1u) << "the old type is gone";
    EXPECT_EQ(copy->GetTimesToType(1), 2) << "a later record of a type replaces the earlier";
    ASSERT_NE(copy->GetCopyLog(10101), nullptr);
    EXPECT_EQ(copy->GetCopyLog(10101)->valuation(), 3);
    // The list is compared whole, so order and number matter, but only for the ids that Posts
    // registers for.
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39548, 39904}));

    posts.ids.clear();
    // A single record is merged in, unlike the full message above: type 1 stays and type 2 joins
    // it. Type 2 then shows 2 + 1 bought - 1 used = 2 left, and 39550 is posted between the other
    // two.
    copy->UpDataInsTimes(Times(2, 1, 1), false);
    EXPECT_EQ(copy->CopyTimes.size(), 2u);
    EXPECT_EQ(copy->GetCopyLevelLeftCnt(2), 2);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39548, 39550, 39904}));

    copy->ClearInsTimes();
    EXPECT_TRUE(copy->CopyTimes.empty());
}

TEST_F(CopyMapDataTest, InstanceOfATypeFollowsTheTeamsAverageLevel) {
    role.level = 25;
    EXPECT_EQ(copy->getInstanceByType(300), nullptr) << "the player alone is below 30";
    Pad_TeamData& team = Pad_TeamData::Instance();
    // A team id alone is not enough for an average. With the member list empty there is nothing to
    // divide by, and the role's own level 25 decides.
    team.TeamId = 5;
    EXPECT_EQ(copy->getInstanceByType(300), nullptr) << "a team without members takes the player's level";
    team._listTeamMate.resize(3);
    team._listTeamMate[0].level = 40;
    team._listTeamMate[1].level = 30;
    team._listTeamMate[2].level = 21;  // 91 / 3 truncates to 30
    const T_base_instance* row = copy->getInstanceByType(300);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->INSTANCE_ID, 30001);
    team._listTeamMate[2].level = 19;  // 89 / 3 = 29
    EXPECT_EQ(copy->getInstanceByType(300), nullptr);
    // The entry check depends on the row found for the level, so an average of 29 gives false even
    // though type 300 has no record and thus no used entries.
    EXPECT_FALSE(copy->isTimesToType(300)) << "no row fits the level";
    team._listTeamMate.clear();
    EXPECT_EQ(copy->getInstanceByType(42), nullptr) << "a type without rows";
}

TEST_F(CopyMapDataTest, EnteringAndLeavingAnInstance) {
    EXPECT_FALSE(copy->CheckInInstance());
    Com::Message::S_ENTER_INSTANCE msg;
    msg.set_instanceid(10101);
    // SetInstance keeps the message as well as its id: CheckInInstance and getInstance answer from
    // what was stored, and ClearInstanceData must reset both together.
    copy->SetInstance(msg);
    EXPECT_EQ(copy->CurrentInstanceID, 10101);
    ASSERT_TRUE(copy->CheckInInstance());
    EXPECT_EQ(copy->getInstance()->instanceid(), 10101);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39052, 39112}));
    copy->ClearInstanceData();
    EXPECT_EQ(copy->CurrentInstanceID, 0);
    EXPECT_FALSE(copy->CheckInInstance());
    EXPECT_EQ(copy->getInstance(), nullptr);
}

TEST_F(CopyMapDataTest, TabRedsNeedAShownFirstModeOpenToTheLevelWithFreeEntries) {
    // The call does two things: it recomputes the separate tab flags and returns whether one is
    // lit. The flags checked after it are therefore those of the latest call, and a change to the
    // role or the counts shows only after calling again.
    EXPECT_TRUE(copy->CheckSingleRed()) << "type 1 mode 1 at level 10 with no record";
    EXPECT_TRUE(copy->PuTongRed);
    EXPECT_FALSE(copy->ZuDuiRed) << "team instance 30001 needs level 30";
    // Type 1 has used its 3 free entries and still has 2 bought or granted ones; type 2 has used 2
    // of 2. Neither has a free entry left.
    copy->CopyTimes.Set(1, Times(1, 3, 1, 1));
    copy->CopyTimes.Set(2, Times(2, 2));
    EXPECT_FALSE(copy->CheckSingleRed()) << "bought entries do not light the red";
    // Level 30 reaches the minimum of row 30001, whose one free entry lights the team flag while
    // the normal one stays dark.
    role.level = 30;
    EXPECT_TRUE(copy->CheckSingleRed());
    EXPECT_TRUE(copy->ZuDuiRed);
    EXPECT_FALSE(copy->PuTongRed);
    EXPECT_FALSE(copy->RiChangRed) << "the daily red belongs to the boss data";
    // A first-mode row opening on a later server day is not red yet.
    Instances("30001,1,d,300,3,30,100,1,,1,99999999,0\n");
    EXPECT_FALSE(copy->CheckSingleRed());
}

TEST_F(CopyMapDataTest, SweepRunsSortByRunAndTheirDropsByQuality) {
    // Items 1006 and 1200 share quality 4 to test the tie, and 9999 is left out of the table to
    // test an unknown item.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n1001,x,2\n1006,y,4\n1200,z,4\n");
    Com::Message::S_INSTANCE_SWEEP msg;
    const auto run = [&](int32_t no, std::vector<std::pair<int32_t, int32_t>> items) {
        auto* r = msg.add_instancesweepmsg();
        r->set_nowtimes(no);
        r->set_getexp(1200);
        r->set_getmoney(300);
        for (auto [id, n] : items) {
            auto* it = r->add_sweepitem();
            it->set_itemid(id);
            it->set_itemnum(n);
        }
    };
    // Run 2 is added before run 1, so the order expected below can only come from sorting by the
    // run number.
    run(2, {{1001, 1}});
    // Item 1001 drops twice, 1 + 2 = 3, and becomes one entry. Its quality 2 puts it behind both
    // items of quality 4, and 9999 follows as the table lacks it.
    run(1, {{9999, 1}, {1001, 1}, {1006, 1}, {1001, 2}, {1200, 1}});
    copy->SetSaoDangData(msg);
    ASSERT_EQ(copy->SaoDangDataList.size(), 2u);
    EXPECT_EQ(copy->SaoDangDataList[0].Times, 1);
    EXPECT_EQ(copy->SaoDangDataList[0].dropItems,
              (std::vector<std::pair<int32_t, int32_t>>{{1006, 1}, {1200, 1}, {1001, 3}, {9999, 1}}))
        << "summed by id, higher quality first, equal qualities in first-seen order, unknown items last";
    EXPECT_EQ(copy->SaoDangDataList[0].exp, 1200);
    EXPECT_EQ(copy->SaoDangDataList[0].gold, 300);
    EXPECT_EQ(copy->SaoDangDataList[1].Times, 2);
    // Only the first two posts are compared; the test leaves open what follows them.
    EXPECT_EQ((std::vector<uint16_t>(posts.ids.begin(), posts.ids.begin() + 2)), (std::vector<uint16_t>{39548, 39904}));
}

// The item id is the second piece of a reward string. A negative result puts the first string
// ahead, so the higher quality comes first.
TEST_F(CopyMapDataTest, RewardStringsSortByTheQualityOfTheirItem) {
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n1001,x,2\n1006,y,4\n");
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // The first and last pieces do not decide: "1,1001" and "2,1001" tie. A string without a
    // second piece ties with whatever it meets, while one whose second piece is no number sorts
    // behind a known item.
    constexpr Case cases[] = {
        {"1,1006,5", "1,1001,5", -1}, {"1,1001,5", "1,1006,5", 1}, {"1,1001", "2,1001", 0},
        {"1", "1,1006", 0},           {"1,abc", "1,1001", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CopyMapData::ItemSortData(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST_F(CopyMapDataTest, SweepItemIdsCompareByQualityHighestFirst) {
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n1001,x,2\n1006,y,4\n");
    // Items 998 and 999 are not in the table and count as quality 0, so they tie with each other
    // and fall behind 1001 and 1006.
    constexpr struct {
        int32_t a, b;
        int order;
    } cases[] = {{1006, 1001, -1}, {1001, 1006, 1}, {1001, 1001, 0}, {999, 1001, 1}, {1006, 999, -1}, {998, 999, 0}};
    for (const auto& c : cases) EXPECT_EQ(SaoDangData::SortItemData(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // The argument is a pair of item id and amount. The result 4 is the quality of 1006; the
    // amount 3 plays no part.
    EXPECT_EQ(SaoDangData::SortItemTarget({1006, 3}), 4);
    EXPECT_EQ(SaoDangData::SortItemTarget({999, 3}), 0) << "an item the table lacks";
    std::vector<int32_t> ids{1001, 999, 1006};
    // The comparison is three-way while the sort wants a strict "comes before". Testing for below
    // zero makes equal items compare false both ways, as std::stable_sort requires.
    std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return SaoDangData::SortItemData(a, b) < 0; });
    EXPECT_EQ(ids, (std::vector<int32_t>{1006, 1001, 999}));
}

TEST_F(CopyMapDataTest, ShownPetsAreOneListAndMultiPlayerInstancesHelpAs991) {
    CopyMapData::PetBaseIdOf = [](int32_t id) -> std::optional<int32_t> {
        // An empty result marks a pet that can no longer be resolved; GetShowPet drops it instead
        // of listing it with a made-up value.
        if (id == 3) return std::nullopt;
        return id * 10;
    };
    copy->EquipPetDic.Set(200, {1, 3, 2});
    copy->EquipPetDic.Set(16, {4});
    // The returned reference is to a list that the next call refills. Its size is therefore
    // checked before type 16 is asked for; afterwards the same reference shows the pets of type
    // 16.
    const auto& first = copy->GetShowPet(200);
    ASSERT_EQ(first.size(), 2u) << "pet 3 is no longer owned";
    const auto& second = copy->GetShowPet(16);
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].value(), 40);
    // The hook is static and would otherwise stay in place for later tests.
    CopyMapData::PetBaseIdOf = nullptr;

    copy->CurrentInstanceID = 10101;
    // The battle type is looked at before the instance's own type: 10101 stays current throughout,
    // and the result drops from 991 to 0 once the battle type is reset.
    role.PlayerBattleType = int32_t(BattleType::BATTLE_TYPE_MUILT_INS);
    EXPECT_EQ(copy->GetCurPetHelpType(), 991);
    role.PlayerBattleType = 0;
    EXPECT_EQ(copy->GetCurPetHelpType(), 0) << "type 1 has no help row";
}

// Outside instances the help type follows the map (an underground-boss map) before the battle.
TEST_F(CopyMapDataTest, OutsideInstancesAnUndergroundBossMapHelpsAs997) {
    const auto savedMap = BossLinks::links().ServerCurrentMapID;
    int32_t map = 7;
    // The hook reads the local variable by reference, so assigning map further down moves the
    // player without setting the link again.
    BossLinks::links().ServerCurrentMapID = [&map] { return map; };
    Pad_BossData::Instance().DigongBossMapIds.GetOrAdd(7);
    // This battle type alone would give 996. It is set from the start so that 997 proves the map
    // is asked first.
    role.PlayerBattleType = int32_t(BattleType::BATTLE_TYPE_PVP1V1);
    copy->CurrentInstanceID = 0;
    EXPECT_EQ(copy->GetCurPetHelpType(), 997);
    map = 8;
    EXPECT_EQ(copy->GetCurPetHelpType(), 996) << "elsewhere the battle's type";
    Pad_BossData::Instance().DigongBossMapIds.Remove(7);
    BossLinks::links().ServerCurrentMapID = savedMap;
}

// The help pets of a type stand beside the main player first; only then is their bonus told,
// and without a main player in the world neither happens.
TEST_F(CopyMapDataTest, HelpPetsShowBesideTheMainPlayerBeforeTheirBonusIsTold) {
    CopyMapData::PetBaseIdOf = [](int32_t id) -> std::optional<int32_t> { return id * 10; };
    copy->EquipPetDic.Set(200, {2, 1});
    // Both hooks write to this one list, which makes their relative order visible.
    std::vector<std::string> calls;
    bool inWorld = false;
    CopyMapData::ShowMainPlayerHelpPets = [&](const std::vector<Com::Message::IntIntMapMsg>& pets) {
        std::string ids;
        for (const auto& p : pets) ids += std::to_string(p.key()) + ":" + std::to_string(p.value()) + " ";
        calls.push_back("beside " + ids);
        // This return value decides whether the second hook runs: false means no main player was
        // there to stand beside.
        return inWorld;
    };
    CopyMapData::ShowHelpPets = [&](const std::vector<Com::Message::IntIntMapMsg>& pets, const std::string& rec) {
        calls.push_back("bonus " + std::to_string(pets.size()) + " " + rec);
    };
    config_tables_test::Store<T_base_pet_help>("PetHelpContainer",
                                               "ID,SUB_TYPE,NUM,PARAM\n200,200,3,\"401,301\"\n");
    copy->SetHelpPetByType(200);
    // The pets keep the order in which they were equipped, 2 before 1, each as its id with the
    // value from PetBaseIdOf.
    EXPECT_EQ(calls, std::vector<std::string>{"beside 2:20 1:10 "}) << "no main player: nothing to tell";
    calls.clear();
    inWorld = true;
    copy->SetHelpPetByType(200);
    // The 2 is the number of pets passed on, not the NUM of 3 in the row; the text after it is the
    // row's PARAM unchanged.
    EXPECT_EQ(calls, (std::vector<std::string>{"beside 2:20 1:10 ", "bonus 2 401,301"}));
    CopyMapData::PetBaseIdOf = nullptr;
    // These hooks capture locals of this test by reference and must be gone before those locals
    // are.
    CopyMapData::ShowMainPlayerHelpPets = nullptr;
    CopyMapData::ShowHelpPets = nullptr;
}

}  // namespace
}  // namespace instancetest
