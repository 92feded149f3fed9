// The marriage record, its queries and the replies that move it.
#include <gtest/gtest.h>

#include "config/tables/T_base_marry_schedule_time.h"
#include "config/tables/T_base_marry_up.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_instance.h"
#include "features/instance/BattleResultHandlers.h"
#include "features/instance/CopyMapData.h"
#include "features/marry/MarryLinks.h"
#include "features_marry_data/MarryFixture.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/couple_instance.pb.h"
#include "protocol/proto/marry.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"

namespace marrytest {
namespace {

using namespace Com::Message;

// Adds nothing of its own to the fixture. A test here starts from an unmarried role with empty
// sent, links and posted lists, so it can compare those lists whole.
class MarryDataTest : public MarryFixture {};

TEST_F(MarryDataTest, StepsAnswerTheMarriageStates) {
    // One row per step with the answers expected of the queries. Steps 2, 3 and 4 count as
    // married, and each of the finer states holds at exactly one of them, so a step that answered
    // two at once would fail here.
    struct Case {
        int step;
        bool married, noWedding, ready, wedding;
    };
    constexpr Case cases[] = {
        {1, false, false, false, false},
        {2, true, true, false, false},
        {3, true, false, true, false},
        {4, true, false, false, true},
    };
    EXPECT_FALSE(marry->IsMarried()) << "no record";
    for (const Case& c : cases) {
        Marry(c.step);
        EXPECT_EQ(marry->IsMarried(), c.married) << c.step;
        EXPECT_EQ(marry->IsMarryiedButNoWedding(), c.noWedding) << c.step;
        EXPECT_EQ(marry->IsMarryiedAndisReady(), c.ready) << c.step;
        // Checked against the ready column as well: this query and IsMarryiedAndisReady must agree
        // at every step in the table, both true at step 3 alone.
        EXPECT_EQ(marry->IsMarryiedAndWeddingAndHasySchedule(), c.ready) << c.step;
        EXPECT_EQ(marry->IsMarryiedAndWedding(), c.wedding) << c.step;
    }
}

TEST_F(MarryDataTest, MarriedDaysCountWholeDaysFromTheMarriage) {
    Marry(2);
    // One second short of a day must still give 0: 86399 / 86400 is below one whole day, while the
    // 86400 set next gives exactly 1.
    marry->MyMarryInfo->set_marrytime(Now() - 86399);
    EXPECT_EQ(marry->GetMarryDay(), 0);
    marry->MyMarryInfo->set_marrytime(Now() - 86400);
    EXPECT_EQ(marry->GetMarryDay(), 1);
    marry->MyMarryInfo->set_marrytime(0);
    EXPECT_EQ(marry->GetMarryDay(), 0) << "no moment of marriage counts no days, not those since 1970";
    // A full day is put back before the step changes. Otherwise the zero marriage time from the
    // lines above would give 0 by itself and the check on step 1 would prove nothing.
    marry->MyMarryInfo->set_marrytime(Now() - 86400);
    marry->MyMarryInfo->set_step(1);
    EXPECT_EQ(marry->GetMarryDay(), 0) << "not married";
}

TEST_F(MarryDataTest, MateIdIsTheOtherSideWhicheverSideThePlayerIs) {
    EXPECT_EQ(marry->GetMateId(), 0) << "no record: logged, nothing";
    Marry(2, kSelf);
    EXPECT_EQ(marry->GetMateId(), kMate);
    // Swaps the sides: PlayerID is now 2002 and MateID 1001. A query that simply returned the
    // record's MateID would pass the first case and answer the player's own id here.
    Marry(2, kMate);
    EXPECT_EQ(marry->GetMateId(), kMate);
}

TEST_F(MarryDataTest, AcceptedProposalOpensTheMarriedPageOnce) {
    S_MARRY_HANDLE_REQUEST answer;
    // Accepting asks for the marriage record. No server answers in this test, so the reply is
    // built below and handed in directly.
    answer.set_type(1);
    marry->SetMarryReuest(answer);
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_MARRY_GET_INFO"});
    S_MARRY_GET_INFO info;
    *info.mutable_marrymsg() = Record(2);
    marry->SetMyMarryData(&info);
    // The same reply a second time. The link list still holds one entry afterwards, so a repeated
    // record must not reopen the page, while the two requests about the mate go out for both
    // replies, which gives the counts of 2.
    marry->SetMyMarryData(&info);
    EXPECT_EQ(links, std::vector<std::string>{"openui_getmarry_2"});
    EXPECT_EQ(marry->GetMateId(), kMate);
    // Married: the mate's base record and detailed record are asked for.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Com.Message.C_SELECT_BASE_PLAYER"), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Com.Message.C_SHOW_PLAYER_INFO"), 2);

    S_MARRY_GET_INFO none;
    marry->SetMyMarryData(&none);
    EXPECT_FALSE(marry->MyMarryInfo) << "a reply without a record clears it";
}

TEST_F(MarryDataTest, LockRepliesOfThePlayerAndOfTheMate) {
    role.MarryUpExp = 5;
    role.MarryUpLevel = 2;
    role.MarryUpStage = 1;
    S_MARRY_UP up;
    up.set_playerid(kSelf);
    up.set_usetype(2);
    up.set_marryupexp(0);
    up.set_marryuplevel(3);
    up.set_marryupstage(1);
    marry->MarryLockUpRes(up);
    EXPECT_EQ(recorder.Ids(), (std::vector<uint16_t>{40220, 40221}));
    // The second message, 40221, carries exp 5, level 2 and stage 1, although the reply brought 0,
    // 3 and 1. The handler therefore has to take the role's numbers before it overwrites them.
    EXPECT_EQ(recorder.posted[1].ints, (std::vector<int32_t>{5, 2, 1})) << "values from before the update";
    EXPECT_EQ(role.MarryUpLevel, 3);

    // The recorder keeps adding to its list, so it is emptied before each further reply to compare
    // that reply's messages alone. With use type 1 the second message, 40221, is not posted.
    recorder.posted.clear();
    up.set_usetype(1);
    up.set_marryuplevel(4);
    marry->MarryLockUpRes(up);
    EXPECT_EQ(recorder.Ids(), (std::vector<uint16_t>{40220}));
    EXPECT_EQ(role.MarryUpLevel, 4);

    recorder.posted.clear();
    // The same message object is reused, so use type 1 and exp 0 still stand. The changed player
    // id alone turns the reply into one about the mate: MateStage and MateLevel move and nothing
    // is posted.
    up.set_playerid(kMate);
    up.set_marryupstage(2);
    up.set_marryuplevel(7);
    marry->MarryLockUpRes(up);
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_EQ(marry->MateStage, 2);
    EXPECT_EQ(marry->MateLevel, 7);
    EXPECT_EQ(role.MarryUpLevel, 4) << "the player's lock is untouched";
}

TEST_F(MarryDataTest, BoxBoughtByTheRecordsPlayerGoesToTheMateSide) {
    S_BUY_MARRY_BOX box;
    box.set_playerid(kSelf);  // the buyer is the record's PlayerID
    box.set_marryboxtime(99);
    box.set_flag(0);
    box.set_getcnt(3);

    marry->MarryBoxBuyRes(box);
    EXPECT_EQ(recorder.Ids(), (std::vector<uint16_t>{40225})) << "without a record only the refresh";

    // The player is the buyer: the buyer's dialog, whose confirm asks the mate to take it.
    recorder.posted.clear();
    Marry(2, kSelf);
    // The buyer is the record's PlayerID, so time 99 and count 3 land in the mate fields and the
    // player's own count stays 0: a box goes to the spouse of the one who paid.
    marry->MarryBoxBuyRes(box);
    EXPECT_EQ(marry->MyMarryInfo->matemarryboxtime(), 99);
    EXPECT_EQ(marry->MyMarryInfo->matemarrygetcnt(), 3);
    EXPECT_EQ(marry->MyMarryInfo->playermarrygetcnt(), 0);
    EXPECT_EQ(recorder.Ids(), (std::vector<uint16_t>{40225}));
    // Asserted and not merely expected, because the action is called just below and an empty slot
    // must end the test first. BoxOpen must still be empty, since it belongs to the receiving
    // side.
    ASSERT_TRUE(MarryData::BoxBuyAgree);
    EXPECT_FALSE(MarryData::BoxOpen);
    MarryData::BoxBuyAgree();
    EXPECT_EQ(sent.back(), "Com.Message.C_GET_MARRY_BOX");

    // The player is the record's MateID: the box is the player's, the receiving dialog opens the box tab.
    Marry(2, kMate);
    // The record was just rebuilt with PlayerID 2002, so the 3 from the first purchase is gone.
    // The buyer is again the PlayerID and the box goes to the Mate fields, which now belong to
    // role 1001; OwnMarryGetCnt has to read that side.
    box.set_playerid(kMate);
    marry->MarryBoxBuyRes(box);
    EXPECT_EQ(marry->MyMarryInfo->matemarrygetcnt(), 3);
    EXPECT_EQ(marry->OwnMarryGetCnt(), 3);
    ASSERT_TRUE(MarryData::BoxOpen);
    MarryData::BoxOpen();
    EXPECT_EQ(links.back(), "openui_marry_5");
}

TEST_F(MarryDataTest, RepliesWithoutARecordChangeNothing) {
    S_GET_MARRY_BOX get;
    get.set_type(1);
    get.set_getcnt(4);
    marry->MarryBoxGetAwdRes(get);
    S_MARRY_INS_BUY buy;
    buy.set_type(1);
    buy.set_marryinsbuycnt(1);
    marry->RefreshCopymapCnt(buy);
    S_MARRY_CHAIR chair;
    chair.set_chairstage(3);
    marry->MarryChairRes(chair);
    S_DO_MARRY_SCHEDULE booked;
    marry->DoMarrySchedule(&booked);
    // All four replies above arrive while MyMarryInfo is empty. They must be dropped whole: no
    // message, no link, and no record created to hold their values.
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_FALSE(marry->MyMarryInfo);
    EXPECT_TRUE(links.empty());

    Marry(2, kMate);
    marry->MarryBoxGetAwdRes(get);
    EXPECT_EQ(marry->MyMarryInfo->matemarrygetcnt(), 4) << "the player's own side is the Mate side";
    marry->RefreshCopymapCnt(buy);
    marry->MarryChairRes(chair);
    marry->DoMarrySchedule(&booked);
    // The list is compared in order, so the messages must follow the calls: 40225 for the box,
    // then 40228 for the instance entries, then 40222.
    EXPECT_EQ(recorder.Ids(), (std::vector<uint16_t>{40225, 40228, 40222}));
    // The record started at step 2 and the booked reply has no field set, so step 3 comes from
    // handling the replies and not from a value they carried. The link that opens matches the new
    // step.
    EXPECT_EQ(marry->MyMarryInfo->step(), 3);
    EXPECT_EQ(links, std::vector<std::string>{"openui_getmarry_3"});
}

TEST_F(MarryDataTest, DialogActionsSendTheAnswers) {
    marry->GetMarrySweet(S_MARRY_SWEET());
    marry->AcceptDivorceMsg(S_MARRY_DIVORCER_REQUEST());
    ASSERT_TRUE(MarryData::SweetAgree && MarryData::SweetRefuse && MarryData::DivorceAgree);
    MarryData::SweetAgree();
    MarryData::DivorceRefuse();
    // The list is compared whole, so handing in the two requests must send nothing by itself; each
    // message comes from the action called for it, sweet first and divorce second.
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_DO_MARRY_SWEET", "Com.Message.C_MARRY_DIVORCER_HANDLE"}));
}

TEST_F(MarryDataTest, DivorceDoneClearsTheRecordAndClosesThePanel) {
    Marry(4);
    // The mate's base record is filled in by hand so that its removal can be seen. Without this,
    // the check for an empty pointer at the end would pass whatever the handler did.
    marry->MateBasePlayerMsg = std::make_shared<BasePlayerMsg>();
    S_MARRY_DIVORCER_HANDLE other;
    other.set_type(2);
    marry->DivorceHandleMsg(other);
    EXPECT_TRUE(marry->MyMarryInfo) << "type 2 does nothing";
    S_MARRY_DIVORCER_HANDLE done;
    done.set_type(3);
    marry->DivorceHandleMsg(done);
    EXPECT_FALSE(marry->MyMarryInfo);
    EXPECT_FALSE(marry->MateBasePlayerMsg);
    // The recorder was not cleared between the two replies, so a single 39082 also shows that the
    // type 2 reply posted nothing.
    EXPECT_EQ(recorder.Ids(), (std::vector<uint16_t>{39082}));
}

TEST_F(MarryDataTest, AppointedTimeAndSlots) {
    config_tables_test::Store<T_base_marry_schedule_time>(
        "MarryScheduleTimeContainer", "SCHEDULE_TIME_ID,START_MIN,START_HOUR,END_MIN,END_HOUR\n7,5,9,0,10\n");
    EXPECT_EQ(marry->GetAppointedTm(12), "") << "no schedule yet";
    S_GET_MARRY_SCHEDULE day;
    // The slot ties marriage 12 to time row 7, and the appointed time is found through both: the
    // marriage id picks the slot, the slot's time id picks the row.
    auto* slot = day.add_marryschedulelist();
    slot->set_marryscheduleid(7);
    slot->set_marryscheduletimeid(7);
    slot->set_marryid(12);
    slot->set_mateid(kMate);
    marry->SetMarryScheduleData(&day);
    // Row 7 starts at hour 9, minute 5. The fixture's language function returns group and key as
    // the text, so the units show as common.Hour and common.Min, and the minute is not padded to
    // 05.
    EXPECT_EQ(marry->GetAppointedTm(12), "9common.Hour5common.Min");
    EXPECT_EQ(marry->GetAppointedTm(13), "");
    T_base_marry_schedule_time row;
    row.SCHEDULE_TIME_ID = 7;
    EXPECT_TRUE(marry->IsAppointed(row));
    row.SCHEDULE_TIME_ID = 8;
    EXPECT_FALSE(marry->IsAppointed(row));
}

TEST_F(MarryDataTest, TheCoupleInstanceKeepsItsBattleResult) {
    InstallMarryLinks();
    // A won result of an ordinary instance (battle type 2, instance type 1): the couple
    // instance keeps it for the award's end page.
    config_tables_test::Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,MAP_ID,TYPE\n7001,70010,1\n");
    role.PlayerBattleType = 2;
    CopyMapData& copies = CopyMapData::Instance();
    const int32_t savedInstance = copies.CurrentInstanceID;
    copies.CurrentInstanceID = 7001;
    S_BATTLE_RESULT result;
    result.mutable_resultmsg()->set_iswin(1);
    const std::string bytes = result.SerializeAsString();
    // Builds a new handler for every delivery and runs it in two steps, parse and then act. The
    // span points into bytes, which therefore has to outlive the calls.
    auto deliver = [&bytes] {
        NetSocket::Handler::SBattleResultHandler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
        h.action();
    };
    // The two cases that must not keep the result run first. EndMsg is not reset between
    // deliveries, so a result kept early would make the last check meaningless.
    copies.InMarryInstance = false;
    deliver();
    EXPECT_FALSE(marry->EndMsg) << "outside the couple instance";
    copies.InMarryInstance = true;
    marry->SendMsg = true;
    deliver();
    EXPECT_FALSE(marry->EndMsg) << "the gift reply is being shown";
    marry->SendMsg = false;
    deliver();
    EXPECT_TRUE(marry->EndMsg);
    copies.InMarryInstance = false;
    copies.CurrentInstanceID = savedInstance;
}

TEST_F(MarryDataTest, HeadTitleCarriesTheMateOnceTheDetailedRecordIsKnown) {
    // The hook is static and outlives the test, while the function put in its place refers to the
    // local titles list. It has to be put back before the list goes out of scope.
    auto saved = MarryData::UpdateHeadMarry;
    std::vector<std::string> titles;
    MarryData::UpdateHeadMarry = [&titles](const MarryHeadMate* mate) {
        titles.push_back(mate ? mate->MateName + "/" + std::to_string(mate->MateGender) + "/" +
                                    std::to_string(mate->MateFlag)
                              : "-");
    };
    S_MARRY_GET_INFO info;
    *info.mutable_marrymsg() = Record(2);
    marry->SetMyMarryData(&info);
    EXPECT_TRUE(titles.empty()) << "the mate's detailed record is not known yet";
    S_SHOW_PLAYER_INFO detail;
    detail.mutable_playermsg()->set_name("路人甲");
    detail.mutable_playermsg()->set_gender(1);
    detail.set_mateflag(2);
    marry->SetPlayerInfo(detail);
    marry->SetMyMarryData(&info);
    S_MARRY_DIVORCER_HANDLE done;
    done.set_type(1);
    marry->DivorceHandleMsg(done);
    // Gender 1 and mate flag 2 follow the name. The dash is the null mate passed on divorce, which
    // takes the title off again.
    EXPECT_EQ(titles, (std::vector<std::string>{"路人甲/1/2", "-"}));
    MarryData::UpdateHeadMarry = saved;
}

TEST_F(MarryDataTest, FightValueIsZeroWithoutRowsOrMarriage) {
    Marry(2);
    EXPECT_EQ(marry->GetFightValue(), 0) << "no lock, chair or partner rows";
    config_tables_test::Store<T_base_marry_up>("MarryUpContainer",
                                               "ID,TYPE,STAGE,LEVEL,NEED_EXP,ADD_EXP,COST_ITEM,PRO,ADD_PRO,ICON\n"
                                               "1,1,0,0,10,1,,\"1,500\",,\n");
    config_tables_test::Store<T_base_fighter_property>(
        "FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE,DESC,IS_RATE,EXT_BATTLE,ICON,SHOW_LEVEL\n1,hp,0.5,,0,0,,1\n");
    // The role's lock is still at stage 0, level 0, which matches the stored row. That row gives
    // 500 of property 1 at a battle rate of 0.5, so 500 * 0.5 = 250.
    EXPECT_EQ(marry->GetLockCombpt(), 250);
    EXPECT_EQ(marry->GetFightValue(), marry->GetLockCombpt());
    marry->MyMarryInfo->set_step(1);
    EXPECT_EQ(marry->GetFightValue(), 0) << "not married";
}

}  // namespace
}  // namespace marrytest
