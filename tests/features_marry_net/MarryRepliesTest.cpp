// The marriage replies as the dispatcher runs them: handed to the marriage data, the couple-gift
// outcomes at the end of the couple instance, and the team mate's call.
#include "MarryNetFixture.h"

#include "config/tables/T_base_common_reward.h"
#include "config_tables/TableFixture.h"
#include "features/marry/CoupleInstanceHandlers.h"
#include "features/marry/MarryHandlers.h"
#include "features/team/TeamMatchHandlers.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/team_match.pb.h"

using marrytest::Deliver;
using marrytest::MarryNetFixture;
namespace H = NetSocket::Handler;

namespace {

// Feeds marriage and team replies to their handlers and checks the dialogs, requests, UI messages
// and data state that follow. The instance-end cases first keep a battle result in the marriage
// data and, for the double reward, store a reward row; a reply or the time-out then posts the
// outcome, and the recorder reads the drops from the end panel's message. EndState and SendMsg
// show what the handlers left behind, so the order of reply and time-out matters.
class MarryReplies : public MarryNetFixture {
protected:
    // The couple instance's kept result: drops 10001*1 and 10003*4.
    void KeepResult() {
        // Builds a new result on each call, so drops raised by an earlier merge are not carried
        // over.
        auto result = std::make_shared<Com::Message::S_BATTLE_RESULT>();
        for (auto [id, num] : {std::pair{10001, 1}, std::pair{10003, 4}}) {
            auto* d = result->mutable_resultmsg()->add_insdroplist();
            d->set_itemid(id);
            d->set_num(num);
        }
        Marry().EndMsg = result;
    }
    // The double reward: two more of 10001 and one new 10002.
    void DoubleRewardRow(const char* reward = "\"1,10001,2;1,10002,1\"") {
        // The reward cell is quoted because it contains commas itself. Semicolons part its
        // entries, and in each the second value is the item and the third the count. An empty
        // argument leaves the cell blank.
        config_tables_test::Store<T_base_common_reward>("CommonRewardContainer",
                                                        std::string("REWARD_ID,REWARD\n1452,") + reward + "\n");
    }
    static Com::Message::S_GET_MARRY_INSTANCE_SP_AWD Result(int32_t r) {
        Com::Message::S_GET_MARRY_INSTANCE_SP_AWD m;
        m.set_result(r);
        return m;
    }
    // Matching by prefix finds the end panel's line whatever drops follow the id.
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& s : ui.seen) n += s.starts_with(prefix);
        return n;
    }
};

TEST_F(MarryReplies, TheMatesInvitationAsksAndTheConfirmSitsDown) {
    Com::Message::S_MARRY_SWEET sweet;
    sweet.set_type(1);
    Deliver<H::SMarrySweetHandler>(sweet);
    ToolMarryTip& t = Dialog();
    ASSERT_TRUE(t.gameObject()->activeSelf());
    EXPECT_EQ(Text(t.ContentLab), "[CC6686]Marry.AskSweet");
    EXPECT_EQ(t.ContentLab->alignment(), UILabel::Alignment::Center) << "the marriage data's dialogs are centred";
    Tap(t.SureBtn);
    // The confirm tap has answered the first invitation, so it is delivered again to try the
    // cancel: agreeing sends 1 and refusing sends 2.
    Deliver<H::SMarrySweetHandler>(sweet);
    Tap(t.CancelBtn);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_DO_MARRY_SWEET 08 01", "C_DO_MARRY_SWEET 08 02"}));
}

TEST_F(MarryReplies, TheMarriageInfoReplyKeepsTheRecordAndAsksForTheMate) {
    Com::Message::S_MARRY_GET_INFO info;
    auto* m = info.mutable_marrymsg();
    m->set_marryid(12);
    m->set_playerid(9001);
    m->set_mateid(2002);
    m->set_step(4);
    Deliver<H::SGetMarryInfoHandler>(info);
    ASSERT_TRUE(Marry().MyMarryInfo);
    EXPECT_EQ(Marry().MyMarryInfo->marryid(), 12);
    EXPECT_TRUE(Marry().IsMarried());
    EXPECT_FALSE(sent.empty()) << "the mate's records are asked for";
    // Entries bought today follow the entry reply of type 1.
    Com::Message::S_MARRY_INS_BUY buy;
    buy.set_type(1);
    buy.set_marryinsbuycnt(2);
    Deliver<H::SCopyMapCntHandler>(buy);
    EXPECT_EQ(Marry().MyMarryInfo->marryinsbuycnt(), 2);
}

TEST_F(MarryReplies, DoubleRewardThenTimeOutShowsTheMergedResultOnce) {
    // A current instance id is what brings 39045 and 39126 into the sequence; the case outside an
    // instance leaves it unset and gets neither.
    CopyMapData::Get()->CurrentInstanceID = 35001;
    KeepResult();
    DoubleRewardRow();
    Deliver<H::SMarrySelectAwdHandler>(Result(4));
    // The time-out after a double reward must add nothing: the state stays 4 instead of becoming
    // 3, and no second end panel is posted.
    H::SMarrySelectAwdHandler::FailAciton();
    EXPECT_EQ(Marry().EndState, 4);
    EXPECT_FALSE(Marry().SendMsg);
    // The raised drop keeps its place, the new item comes last.
    EXPECT_EQ(ui.seen, (std::vector<std::string>{"39045", "39126", "39052", "39081", "39588 10001*3 10003*4 10002*1"}));
}

TEST_F(MarryReplies, TimeOutThenDoubleRewardShowsTheEndPanelAgain) {
    CopyMapData::Get()->CurrentInstanceID = 35001;
    KeepResult();
    DoubleRewardRow();
    // With no reply yet, the time-out sets state 3 and shows the drops unmerged. The 39052 and
    // 39081 pair comes before 39045 and 39126 here, the reverse of the double-reward order.
    H::SMarrySelectAwdHandler::FailAciton();
    EXPECT_EQ(Marry().EndState, 3);
    EXPECT_EQ(ui.seen, (std::vector<std::string>{"39052", "39081", "39045", "39126", "39588 10001*1 10003*4"}));
    ui.seen.clear();
    Deliver<H::SMarrySelectAwdHandler>(Result(4));
    EXPECT_EQ(Marry().EndState, 4);
    EXPECT_EQ(Count("39588"), 1);
    // The late reply still merges, and merges once: 10001 goes from 1 to 1 + 2 = 3, 10003 keeps 4,
    // and 10002 is appended with 1.
    EXPECT_EQ(ui.seen.back(), "39588 10001*3 10003*4 10002*1");
    EXPECT_FALSE(Marry().SendMsg);
}

TEST_F(MarryReplies, OutcomesOutsideAnInstanceSkipTheEndFrame) {
    KeepResult();
    Deliver<H::SMarrySelectAwdHandler>(Result(0));
    EXPECT_EQ(ui.seen, (std::vector<std::string>{"39052", "39081", "39588 10001*1 10003*4"}));
    EXPECT_EQ(Marry().EndState, 0) << "the normal reward leaves the state";
    EXPECT_FALSE(Marry().SendMsg);
}

TEST_F(MarryReplies, ADoubleRewardWithoutKeptResultOrRowMergesNothing) {
    // No kept result: nothing merged and no end panel.
    DoubleRewardRow();
    // The state still becomes 4 although there is nothing to show, so the outcome is noted
    // independently of the kept result.
    Deliver<H::SMarrySelectAwdHandler>(Result(4));
    EXPECT_EQ(Count("39588"), 0);
    EXPECT_EQ(Marry().EndState, 4);
    EXPECT_FALSE(Marry().SendMsg);
    // A kept result with an empty reward row shows unchanged.
    ui.seen.clear();
    // The first half left state 4; going back to 0 gives the second half the same start as a new
    // case.
    Marry().EndState = 0;
    KeepResult();
    DoubleRewardRow("");
    Deliver<H::SMarrySelectAwdHandler>(Result(4));
    EXPECT_EQ(ui.seen.back(), "39588 10001*1 10003*4");
}

TEST_F(MarryReplies, TheOtherChoiceTipsAndUnknownResultsDoNothing) {
    KeepResult();
    // Result 2 gives the single tip and 7 gives none, so one entry in pops covers both deliveries.
    // Neither touches the state or posts a UI message, even with a result kept.
    Deliver<H::SMarrySelectAwdHandler>(Result(2));
    Deliver<H::SMarrySelectAwdHandler>(Result(7));
    EXPECT_EQ(pops, (std::vector<std::string>{"Marry.OtherIsSelect"}));
    EXPECT_TRUE(ui.seen.empty());
    EXPECT_EQ(Marry().EndState, 0);
}

TEST_F(MarryReplies, TheTeamMatesCallOpensTheInstanceTabOnConfirm) {
    Com::Message::S_CALL_TEAMLEADER call;
    call.set_type(2);
    call.set_num(3);
    Deliver<H::SCallTeamLeaderHandler>(call);
    EXPECT_FALSE(Dialog().gameObject()->activeSelf()) << "only type 1 asks";
    call.set_type(1);
    Deliver<H::SCallTeamLeaderHandler>(call);
    ToolMarryTip& t = Dialog();
    ASSERT_TRUE(t.gameObject()->activeSelf());
    EXPECT_EQ(Text(t.ContentLab), "[CC6686]Marry.CallLeaderToEnter2");
    EXPECT_TRUE(t.CancelBtn->activeSelf());
    // Cancelling must open no link, so the call is delivered a second time before the confirm is
    // tried.
    Tap(t.CancelBtn);
    EXPECT_TRUE(links.empty());
    Deliver<H::SCallTeamLeaderHandler>(call);
    Tap(t.SureBtn);
    EXPECT_EQ(links, (std::vector<std::string>{"openui_marry_4"}));
}

}  // namespace
