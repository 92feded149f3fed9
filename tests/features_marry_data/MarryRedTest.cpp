// The marriage red dots: the main-screen test and the full evaluation.
#include <gtest/gtest.h>

#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_marry_up.h"
#include "features/instance/CopyMapData.h"
#include "features_marry_data/MarryFixture.h"

namespace marrytest {
namespace {

// Lock: activation at (0, 0), stage 1 with two levels, costs in gold.
constexpr const char* kLockRows =
    "ID,TYPE,STAGE,LEVEL,NEED_EXP,ADD_EXP,COST_ITEM,PRO,ADD_PRO,ICON\n"
    "1,1,0,0,10,1,\"142101,100\",,,\n"
    "2,1,1,1,10,1,\"142101,50\",,,\n"
    "3,1,1,2,10,1,\"142101,50\",,,\n";
// Chairs: kind 1's next chair asks intimacy, kind 2's asks married days.
constexpr const char* kChairRows =
    "CHAIR_ID,CHAIR_TYPE,STAGE,NEED_EXP,ADD_EXP,NEED_CHAIR_TYPE,NEED_CHAIR_STAGE,NEED_LOVE,NEED_TIME,COST_ITEM,PRO,"
    "MODEL_ID,ISGROUNDCHAIR\n"
    "10,1,10,100,1,0,0,0,0,\"142101,10\",,1,0\n"
    "11,1,11,100,1,0,0,500,0,\"142101,10\",,1,0\n"
    "20,2,10,100,1,0,0,0,0,\"142101,10\",,1,0\n"
    "21,2,11,100,1,0,0,0,3,\"142101,10\",,1,0\n";

// Adds the lock and chair tables to the fixture. A role gets no red from the rows alone: tests
// choose its lock state, marriage record and gold.
class MarryRedTest : public MarryFixture {
protected:
    void SetUp() override {
        MarryFixture::SetUp();
        config_tables_test::Store<T_base_marry_up>("MarryUpContainer", kLockRows);
        config_tables_test::Store<T_base_marry_chair>("MarryChairContainer", kChairRows);
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1716,1\n");
        // Today's reminder already given, so only the rule under test decides.
        marry->SetDailyRed();
    }
    // Writes the role's lock directly, without a reply or a message. State (1, 2) with exp 10 is
    // the finished lock, which tests below use to keep the lock's red out of the result.
    void Lock(int stage, int level, int exp) {
        role.MarryUpStage = stage;
        role.MarryUpLevel = level;
        role.MarryUpExp = exp;
    }
};

TEST_F(MarryRedTest, LockRedByStateAndCost) {
    struct Case {
        int stage, level, exp;
        int64_t gold;
        bool red;
        const char* why;
    };
    // The row of the current state sets the cost: 100 gold at (0, 0) and 50 at stage 1. At (1, 2)
    // no further row exists, so full exp ends the matter whatever gold is held, while exp 3 of 10
    // still asks for that row's own 50.
    constexpr Case cases[] = {
        {0, 0, 10, 100, true, "full exp at (0, 0) still tests the activation cost"},
        {0, 0, 10, 99, false, "activation cost not held"},
        {1, 1, 10, 50, true, "a full level tests the cost of advancing"},
        {1, 2, 10, 1000000, false, "full at the last level of the last stage: complete"},
        {1, 2, 3, 50, true, "feeding the last level"},
        {5, 5, 0, 1000000, false, "no row for the state"},
    };
    for (const Case& c : cases) {
        Lock(c.stage, c.level, c.exp);
        role.gold = c.gold;
        EXPECT_EQ(marry->CheckLock(), c.red) << c.why;
    }
}

TEST_F(MarryRedTest, MainScreenRedNeedsLevelFifteen) {
    Lock(0, 0, 0);
    role.gold = 100;
    const PadHost::PlayerFacts saved = PadHost::Player;
    auto savedRead = PadHost::ReadPlayer;
    // The main-screen test learns the level through this hook, so the replacement passes on the
    // role's current level. Without it, changing role.level below would not reach the check.
    PadHost::ReadPlayer = [this] {
        PadHost::PlayerFacts f;
        f.level = int(role.level);
        return f;
    };
    // The two levels sit on either side of the limit: 14 is refused and 15 already passes, with
    // the same lock and gold.
    role.level = 14;
    EXPECT_FALSE(marry->CheckBaseSingleRed());
    role.level = 15;
    EXPECT_TRUE(marry->CheckBaseSingleRed());
    PadHost::ReadPlayer = savedRead;
    PadHost::Player = saved;
    EXPECT_TRUE(marry->CheckSingleRed()) << "an unmarried player's lock red";
    marry->CheckAllRed();
    EXPECT_TRUE(marry->MarryRed.LockRed);
    // No marriage record exists, so the chair, instance and box reds must stay off even though the
    // full evaluation ran and found the lock's.
    EXPECT_FALSE(marry->MarryRed.ChairRed || marry->MarryRed.CopyMapRed || marry->MarryRed.CheckCopyRed());
}

TEST_F(MarryRedTest, TopGradeChairWaitsForTheNextChairsNeeds) {
    role.gold = 1000;
    Lock(1, 2, 10);  // no lock red
    Marry(2);
    marry->MyMarryInfo->set_marrytime(Now() - 2 * 86400);
    marry->MyMarryInfo->set_marrychairtype(1);
    marry->MyMarryInfo->set_marrychairstage(10);
    marry->MyMarryInfo->set_marrychairexp(100);
    EXPECT_FALSE(marry->CheckChair()) << "short of intimacy";
    // With exp 50 of 100 the next chair's needs do not matter yet: the current row's 10 gold is
    // tested, and 1000 is held. With exp 100 the chair is full and row 11 asks for 500 intimacy
    // first.
    marry->MyMarryInfo->set_marrychairexp(50);
    EXPECT_TRUE(marry->CheckChair()) << "not full: the current chair's cost";
    marry->MyMarryInfo->set_marrychairtype(2);
    marry->MyMarryInfo->set_marrychairexp(100);
    EXPECT_FALSE(marry->CheckChair()) << "two married days of three";
    // Row 21 asks for 3 married days. The marriage time moves from two days back to exactly three,
    // which is enough.
    marry->MyMarryInfo->set_marrytime(Now() - 3 * 86400);
    EXPECT_TRUE(marry->CheckChair());
    // The needs of the next chair are still met here, so one gold short of the cost of 10 is what
    // turns the red off.
    role.gold = 9;
    EXPECT_FALSE(marry->CheckChair());
    marry->MyMarryInfo->set_marrychairtype(3);
    EXPECT_FALSE(marry->CheckChair()) << "a chair kind without rows";
}

TEST_F(MarryRedTest, FreeInstanceEntriesCountTodaysEntries) {
    Marry(2);
    // Records one entry as already made today, which uses up the free one. The bought entry set
    // below raises the allowance by one, so one is left again and the red returns.
    CopyMapData::Instance().CopyTimes.Set(MarryConst::MAP_INSTANCE_TYPE_ID, [] { Com::Message::PlayerInsTimesMsg r; r.set_type(MarryConst::MAP_INSTANCE_TYPE_ID); r.set_times(1); return r; }());
    EXPECT_FALSE(marry->CheckMarryLevelFreeLeftCnt());
    marry->MyMarryInfo->set_marryinsbuycnt(1);
    EXPECT_TRUE(marry->CheckMarryLevelFreeLeftCnt());
    // The entry counts live in the shared CopyMapData and not in the fixture, so they are emptied
    // here. A type without a record then reads as 0 entries.
    CopyMapData::Instance().CopyTimes.Clear();
    EXPECT_EQ(CopyMapData::Instance().GetTimesToType(MarryConst::MAP_INSTANCE_TYPE_ID), 0);
}

TEST_F(MarryRedTest, DailyReminderForAnUnmarriedPlayer) {
    // SetUp has already marked today's reminder as given, so the stored key is removed to bring
    // the reminder back. The key starts with the role's fighterId, which keeps the reminders of
    // different roles apart.
    engine::Settings::DeleteKey(MarryData::DailyRedKey());
    EXPECT_EQ(MarryData::DailyRedKey(), "f1001__MarryCopyRed");
    EXPECT_EQ(marry->GetDailyRed(), 0);
    // The finished lock has no red and there is no marriage, so the reminder alone can make
    // CheckRed true.
    Lock(1, 2, 10);
    marry->CheckAllRed();
    EXPECT_TRUE(marry->MarryRed.DailyCopyMapRed);
    EXPECT_FALSE(marry->MarryRed.CopyMapRed) << "not married";
    EXPECT_TRUE(marry->MarryRed.CheckRed());
    marry->SetDailyRed();
    marry->CheckAllRed();
    EXPECT_FALSE(marry->MarryRed.DailyCopyMapRed);
    EXPECT_FALSE(marry->MarryRed.CheckRed());
}

TEST_F(MarryRedTest, ReminderAtTwentyThreeFiftyNineIsNotTodayAMinuteLater) {
    TimerManager& timer = TimerManager::Main();
    const int32_t base = timer.GetServerSeconds();
    const common::DateTime dt = timer.ConvertIntDateTime(double(base));
    // Finds 23:59 of the current day by going back to midnight and forward again. If base falls at
    // 22:13:20, intoDay is 80000, and base - 80000 + 86340 is 23:59:00 on the same date.
    const int32_t intoDay = dt.Hour() * 3600 + dt.Minute() * 60 + dt.Second();
    const int32_t at2359 = base - intoDay + 23 * 3600 + 59 * 60;
    // The seconds are widened to 64 bits before the multiplication, since the milliseconds would
    // overflow an int32_t.
    timer.SetServerTime(int64_t(at2359) * 1000);
    marry->SetDailyRed();
    EXPECT_FALSE(marry->CheckDailyRed());
    // Sixty seconds later it is midnight of the next day. The reminder is due again, so the check
    // has to compare calendar days and not wait for 24 hours to pass.
    timer.SetServerTime(int64_t(at2359 + 60) * 1000);
    EXPECT_TRUE(marry->CheckDailyRed());
}

TEST_F(MarryRedTest, BoxRedsFollowThePlayersOwnSide) {
    Lock(1, 2, 10);
    Marry(2, kMate);  // the player's side is the record's Mate side
    // This count belongs to the other spouse, because role 1001 is the MateID in this record. It
    // must not light the player's red.
    marry->MyMarryInfo->set_playermarrygetcnt(2);
    marry->CheckAllRed();
    EXPECT_FALSE(marry->MarryRed.CheckCopyRed());
    // Keeps hold of the current evaluation's box reds, to show below that the next evaluation
    // leaves them alone and puts a new object in their place.
    auto oldBoxes = marry->MarryRed.BoxReds;
    marry->MyMarryInfo->set_matemarrygetcnt(1);
    // With a count of 1 and a box time of now on the player's own side, both box reds turn on. The
    // flag set further down then turns off the second.
    marry->MyMarryInfo->set_matemarryboxtime(Now());
    marry->CheckAllRed();
    EXPECT_TRUE((*marry->MarryRed.BoxReds)[0]);
    EXPECT_TRUE((*marry->MarryRed.BoxReds)[1]);
    EXPECT_FALSE((*oldBoxes)[0]) << "a new record per evaluation";
    marry->MyMarryInfo->set_matemarryboxflag(1);
    marry->CheckAllRed();
    EXPECT_FALSE((*marry->MarryRed.BoxReds)[1]) << "today's award taken";
}

}  // namespace
}  // namespace marrytest

#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/PartnerRed.h"
#include "hotfix/FillSlot.h"

namespace marrytest {
namespace {

// Partner 3001 needs lock stage 2 level 3 or its gold; partner 3002 has two growth rows.
constexpr const char* kPartnerRows =
    "PARTNER_ID,NAME,TYPE,SUB_TYPE,NEXT_PARTNER,STAR_RATE,SKILLLIST,ZD_SKILLLIST,COST_ITEM,NEED_PAR,ITEMID,STYLE,"
    "MOVE_SPEED,ATTACK_ID,ICON\n"
    "3001,甲,1,0,0,,,0,\"142101,100\",\"1,2;2,3\",0,4,150,0,\n"
    "3002,乙,1,1,0,,,0,\"142101,100\",,0,4,150,0,\n";
// Partner 3002 can stand at level 1 or 2. Row 2 names 3 as its next level, but no row for 3
// exists, so level 2 is the top.
constexpr const char* kPartnerProRows =
    "ID,PARTNER_ID,LEVEL,NEXT_LEVEL,EXP,ADD_EXP,COST_ITEM,PARTNER_PRO,PRO,LEARN_SKILL\n"
    "1,3002,1,2,10,1,\"142101,10\",,,\n"
    "2,3002,2,3,10,1,\"142101,20\",,,\n";

// Adds two partners of different sub types, 0 for 3001 and 1 for 3002, so a red filed under the
// wrong sub type shows up as a missing entry.
class MarryPartnerRedTest : public MarryRedTest {
protected:
    void SetUp() override {
        MarryRedTest::SetUp();
        config_tables_test::Store<T_base_partner>("PartnerContainer", kPartnerRows);
        config_tables_test::Store<T_base_partner_pro>("PartnerProContainer", kPartnerProRows);
        partners = NewPartnerData::Instance();
        ASSERT_NE(partners, nullptr);
        // Builds the partner list from the tables, so both must be stored before this call.
        partners->InitPartnerData();
        ASSERT_NE(partners->GetPartnerData(3002), nullptr);
        partners->GetPartnerData(3002)->Level = 2;  // at its top level
    }
    // Looks up the sub type first and the partner id second. A missing entry fails the test, so it
    // cannot pass for an entry that is present but off.
    bool RedOf(int32_t subType, int32_t id) {
        const PartnerRed::IdRed* reds = marry->MarryRed.PartnerReds->RedDic.Find(subType);
        const bool* red = reds ? reds->Find(id) : nullptr;
        EXPECT_NE(red, nullptr) << id;
        return red && *red;
    }
    NewPartnerData* partners = nullptr;
};

TEST_F(MarryPartnerRedTest, ActivationRedByBothLocksOrByTheItems) {
    struct Case {
        int stage, level, mateStage, mateLevel;
        int64_t gold;
        bool red;
        const char* why;
    };
    // The mate in the second row has level 3 but stage 1, so the stage 2 it needs is not reached.
    // The last two rows leave both locks short and differ by one gold around the cost of 100.
    constexpr Case cases[] = {
        {2, 3, 2, 3, 0, true, "both spouses reach the lock"},
        {2, 3, 1, 3, 0, false, "the mate's lock is short"},
        {1, 1, 1, 1, 100, true, "the items, whatever the locks"},
        {1, 1, 1, 1, 99, false, "neither"},
    };
    for (const Case& c : cases) {
        Lock(c.stage, c.level, 0);
        marry->MateStage = c.mateStage;
        marry->MateLevel = c.mateLevel;
        role.gold = c.gold;
        marry->CheckAllRed();
        EXPECT_EQ(RedOf(0, 3001), c.red) << c.why;
        // Partner 3002 is at its top level and adds no entry, so 3001 alone decides: its entry,
        // the combined partner red and CheckPartner must give the same answer.
        EXPECT_EQ(marry->MarryRed.PartnerReds->CheckRed(), c.red) << c.why;
        EXPECT_EQ(marry->CheckPartner(), c.red) << c.why;
    }
    EXPECT_EQ(marry->MarryRed.PartnerReds->RedDic.Find(1), nullptr) << "a partner at its top level gets no entry";
}

// A married player whose only pending step is a partner's activation gets the main-screen red.
TEST_F(MarryPartnerRedTest, AMarriedPlayersPartnerRedReachesTheMainScreen) {
    Marry(2);
    Lock(2, 3, 0);  // past the lock's rows: no lock red
    marry->MateStage = 2;
    marry->MateLevel = 3;
    role.gold = 0;
    // Marks today's free entry as used; otherwise its red would light the main screen and hide
    // whether the partner's did.
    CopyMapData::Instance().CopyTimes.Set(MarryConst::MAP_INSTANCE_TYPE_ID, [] { Com::Message::PlayerInsTimesMsg r; r.set_type(MarryConst::MAP_INSTANCE_TYPE_ID); r.set_times(1); return r; }());
    // No other red: lock, chair, free entry, reminder and boxes all quiet.
    EXPECT_FALSE(marry->CheckLock());
    EXPECT_FALSE(marry->CheckChair());
    EXPECT_FALSE(marry->CheckMarryLevelFreeLeftCnt());
    EXPECT_FALSE(marry->CheckDailyRed());
    EXPECT_FALSE(marry->CheckGetBoxLeftCnt());
    EXPECT_TRUE(marry->CheckPartner());
    EXPECT_TRUE(marry->CheckSingleRed());
    // The mate's stage is the one thing that changes, and the main-screen red goes out with it.
    // That shows the red before it came from the partner.
    marry->MateStage = 1;
    EXPECT_FALSE(marry->CheckSingleRed()) << "the mate's lock is short";
    CopyMapData::Instance().CopyTimes.Clear();
}

TEST_F(MarryPartnerRedTest, LevelUpRedByTheLevelsCost) {
    // At level 1 the step to level 2 costs 10 gold, taken from the row of the current level; level
    // 2's own row asks for 20. So 10 is enough and 9 is not.
    partners->GetPartnerData(3002)->Level = 1;
    Lock(1, 1, 0);
    role.gold = 10;
    marry->CheckAllRed();
    EXPECT_TRUE(RedOf(1, 3002));
    role.gold = 9;
    marry->CheckAllRed();
    EXPECT_FALSE(RedOf(1, 3002));
    EXPECT_EQ(marry->GetPartnerData(), 0) << "no partner fights";
}

// A partner's red goes under the sub type of the entry's partner row, keyed by the record's id;
// a fix in the slot of that step gets the entry of the partner list and the record in its place.
TEST_F(MarryPartnerRedTest, EachRedGoesUnderItsEntrysSubTypeAndAFixGetsTheEntry) {
    const auto& all = partners->AllPartnerDic();
    const MarryData::PartnerEntry* first = nullptr;
    // Iterates by reference because first keeps the address of the entry. A copied loop variable
    // would leave it dangling once the loop ends.
    for (const MarryData::PartnerEntry& e : all)
        if (e.first == 3001) first = &e;
    ASSERT_NE(first, nullptr);
    PartnerRed reds;
    // Pairs the entry of 3001 with the record of 3002 on purpose, which shows which argument gives
    // which key. The red lands under sub type 0, from the entry, with id 3002, from the record.
    marry->AddToRed(reds, *first, *partners->GetPartnerData(3002), true);
    marry->AddToRed(reds, *first, *first->second, false);
    const PartnerRed::IdRed* sub0 = reds.RedDic.Find(0);
    ASSERT_NE(sub0, nullptr);
    ASSERT_NE(sub0->Find(3002), nullptr);
    EXPECT_TRUE(*sub0->Find(3002)) << "the record's id under the entry's sub type";
    ASSERT_NE(sub0->Find(3001), nullptr);
    EXPECT_FALSE(*sub0->Find(3001));
    EXPECT_EQ(reds.RedDic.Find(1), nullptr) << "the record's own sub type is not read";

    struct Got {
        void* self;
        int32_t key;
        const PartnerDataExtend* record;
        const PartnerDataExtend* selectInfo;
        bool canUp;
    };
    std::vector<Got> got;
    constexpr const char* kSlot = "__MarryData__AddToRed_PartnerRed_KeyValuePair_PartnerDataExtend_Boolean_Void__Delegate";
    // The extra parentheses keep the commas inside the template arguments from splitting the
    // macro's argument.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, PartnerRed*, const MarryData::PartnerEntry*, const PartnerDataExtend*, bool)>(
        kSlot, [&](void* self, PartnerRed*, const MarryData::PartnerEntry* entry, const PartnerDataExtend* info, bool up) {
            got.push_back({self, entry->first, entry->second.get(), info, up});
        })));
    Lock(1, 1, 0);
    role.gold = 100;
    // Back to level 1, since a partner at its top level is skipped and the slot would be called
    // once instead of twice. The 100 gold covers both the activation cost of 100 and the level-up
    // cost of 10.
    partners->GetPartnerData(3002)->Level = 1;
    marry->CheckAllRed();
    // Cleared before the first assertion. A failed ASSERT leaves the test at once, and the slot
    // would then still hold a function that refers to the local got.
    hotfix::ClearSlot(kSlot);
    ASSERT_EQ(got.size(), 2u);
    const PartnerDataExtend* p3001 = partners->GetPartnerData(3001);
    const PartnerDataExtend* p3002 = partners->GetPartnerData(3002);
    EXPECT_EQ(got[0].self, static_cast<void*>(marry));
    EXPECT_EQ(got[0].key, 3001);
    EXPECT_EQ(got[0].record, p3001);
    EXPECT_EQ(got[0].selectInfo, p3001);
    EXPECT_TRUE(got[0].canUp) << "the activation items are held";
    EXPECT_EQ(got[1].key, 3002);
    EXPECT_EQ(got[1].record, p3002);
    EXPECT_EQ(got[1].selectInfo, p3002);
    EXPECT_TRUE(got[1].canUp) << "the level-up items are held";
    EXPECT_TRUE(marry->MarryRed.PartnerReds->RedDic.empty()) << "the fix stands in for the body";
}

}  // namespace
}  // namespace marrytest
