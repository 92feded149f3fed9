// The team-instance ready check on the real tips layer: slots and marks, the count, the own
// buttons, the entry request once all are ready, and the time-out answer after 20 s.
#include <gtest/gtest.h>

#include "config/tables/T_base_instance.h"
#include "features/team/views/UIToolEnterTeamTip.h"
#include "features/team/views/tempTeamPlayerItem.h"
#include "features_team_strip/StripFixture.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/team_match.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

namespace {

using teamstrip::Member;

class ReadyCheck : public teamstrip::StripFixture {
protected:
    void SetUp() override {
        StripFixture::SetUp();
        // A skip or a fatal assertion in the base SetUp only leaves that function, so this one has
        // to stop by itself before it reads tips, which may still be null.
        if (IsSkipped() || HasFatalFailure()) return;
        tip = tips->ToolEnterTeamTip.as<UIToolEnterTeamTip>();
        ASSERT_TRUE(tip);
        // One row in the table: instance 3001 lies on map 30010. No other instance id is known to
        // these tests.
        config_tables_test::Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,MAP_ID\n3001,30010\n");
    }
    // The leader 2002, a robot and the player.
    void TeamWithRobot(const std::string& leader) {
        team_teammate robot = Member(50007, "", "机器人", 30);
        robot.isRobot = true;
        Team()._listTeamMate = {Member(2002, "f2002", "路人甲", 11), robot, Member(1001, "f1001", "英雄", 30)};
        // The argument decides who leads, not the place in the list: "f1001" makes the player in
        // slot 2 the leader, "f2002" the member in slot 0. The robot has an empty fighter id and
        // matches neither.
        Team()._leaderFighterId = leader;
        // The title's text key ends in this number, so with the fixture's texts the title reads
        // teaminfo/team_srcid_1032.
        Team().TeamMuBiaoId = 1032;
    }
    tempTeamPlayerItem& Slot(size_t i) { return *tip->PlayerList.at(i); }
    bool ReadyMark(size_t i) { return Slot(i).Ready->activeSelf(); }
    // Frames of real time until the tip stops counting (at most the given seconds).
    void RunSeconds(float s) {
        // A call with 19.0f makes at most 190 passes of one 0.1 s frame. The loop ends as soon as
        // isCounting drops, so the argument is an upper limit and not a fixed wait.
        for (int i = 0; i < int(s * 10) && tip->isCounting; ++i) rt.Frames(1, 0.1f);
    }

    engine::Ref<UIToolEnterTeamTip> tip;
};

TEST_F(ReadyCheck, TemplateBindsTheTipAndFiveSlots) {
    EXPECT_TRUE(tip->Bg && tip->TitleName && tip->ReadyNum && tip->TimeLab && tip->ReadyBtnName &&
                tip->ReadyOverBtnName && tip->Progess && tip->ReadyBtn && tip->ReadyOverBtn && tip->TweenScl);
    // Has to be an ASSERT, because the loop below indexes five entries.
    ASSERT_EQ(tip->PlayerList.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(tip->PlayerList[i]) << i;
        EXPECT_TRUE(Slot(i).headIcon && Slot(i).carrSpr && Slot(i).playerName && Slot(i).lableLevel &&
                    Slot(i).leader && Slot(i).Ready)
            << i;
    }
}

TEST_F(ReadyCheck, RobotAndLeaderStartReadyAndTheLeaderSeesReadyOver) {
    TeamWithRobot("f1001");
    tips->ShowEnterTeamTip(3001, 2);
    ASSERT_TRUE(tip->gameObject()->activeSelf());
    // The fixture's texts hold no placeholders, so the label shows the bare key and the numbers
    // can't be read here. The next test installs a pattern for that.
    EXPECT_EQ(tip->ReadyNum->text(), "teaminfo/readynum");
    EXPECT_EQ(tip->TitleName->text(), "teaminfo/team_srcid_1032");
    EXPECT_TRUE(Slot(0).gameObject()->activeSelf() && Slot(1).gameObject()->activeSelf() &&
                Slot(2).gameObject()->activeSelf());
    EXPECT_FALSE(Slot(3).gameObject()->activeSelf());
    EXPECT_FALSE(ReadyMark(0)) << "a member who is not the leader starts unready";
    EXPECT_TRUE(ReadyMark(1)) << "robot";
    EXPECT_TRUE(ReadyMark(2)) << "leader";
    EXPECT_TRUE(Slot(2).leader->activeSelf());
    EXPECT_EQ(Slot(0).lableLevel->text(), "Lv.11");
    // The number in the sprite name is the carr value 2 that Member gives everyone.
    EXPECT_EQ(Slot(0).carrSpr->spriteName(), "Carr_2");
    EXPECT_FALSE(tip->ReadyBtn->activeSelf());
    EXPECT_TRUE(tip->ReadyOverBtn->activeSelf());
    EXPECT_TRUE(Sent<Com::Message::C_ENTER_INSTANCE>().empty()) << "two of three are ready";
}

TEST_F(ReadyCheck, AnswersMoveMarksAndTheLastOneAsksToEnter) {
    TeamWithRobot("f2002");
    // Only the readynum key becomes a pattern, the other keys still read as group and key. It is
    // installed before the tip opens because the label is read right after that: two ready of
    // three members give "2/3".
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return k == "readynum" ? std::string("{0}/{1}") : std::string(g) + "/" + std::string(k);
    });
    tips->ShowEnterTeamTip(3001, 2);
    EXPECT_EQ(tip->ReadyNum->text(), "2/3");
    EXPECT_TRUE(tip->ReadyBtn->activeSelf()) << "a member taps ready first";
    // Another state than 2 hides a mark; the own echo switches the buttons whatever its state.
    tip->UpdateTeamReadyState(2002, 1, 1);
    EXPECT_FALSE(ReadyMark(0));
    tip->UpdateTeamReadyState(1001, 1, 1);
    EXPECT_TRUE(tip->ReadyOverBtn->activeSelf());
    EXPECT_FALSE(ReadyMark(2));
    tip->UpdateTeamReadyState(1001, 2, 3);
    EXPECT_TRUE(ReadyMark(2));
    // The mark of 2002 was hidden above and has not come back, yet the label reads 3/3. The count
    // follows the third argument, not the number of marks on show.
    EXPECT_EQ(tip->ReadyNum->text(), "3/3");
    auto enters = Sent<Com::Message::C_ENTER_INSTANCE>();
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0]->instanceid(), 3001);
    EXPECT_EQ(enters[0]->npcid(), 0);
    // Every check that finds everyone ready asks again, at once: a later answer and the server's
    // next ready check each send one more request.
    tip->UpdateTeamReadyState(2002, 2, 3);
    EXPECT_EQ(Sent<Com::Message::C_ENTER_INSTANCE>().size(), 2u);
    // Opening the tip with 3 for a team of three sends the request during the opening itself, with
    // no member's answer in between.
    tips->ShowEnterTeamTip(3001, 3);
    EXPECT_EQ(Sent<Com::Message::C_ENTER_INSTANCE>().size(), 3u);
}

TEST_F(ReadyCheck, ReadyTapSendsTwoAndTimeOutSendsOneAfterTwentySeconds) {
    TeamWithRobot("f2002");
    tips->ShowEnterTeamTip(3001, 2);
    tip->OnClickReady(tip->ReadyBtn);
    auto answers = Sent<Com::Message::C_AGREE_JOIN_INSTANCE>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->state(), 2);
    EXPECT_TRUE(tip->ReadyBtn->activeSelf()) << "the button waits for the server's answer";

    rt.Frames(1, 0.1f);
    EXPECT_EQ(tip->TimeLab->text(), "19s") << "the first step comes in the first frame";
    // Together with the frame above this makes 19.1 s, so the label's early first step must not
    // shorten the count. The 3 s further down cross the 20 s mark, and the helper stops there.
    RunSeconds(19.0f);
    EXPECT_TRUE(tip->isCounting) << "still counting before 20 s";
    EXPECT_EQ(Sent<Com::Message::C_AGREE_JOIN_INSTANCE>().size(), 1u);
    RunSeconds(3.0f);
    // The tap got no echo from the server, and the time-out adds an answer of its own. The list
    // therefore holds state 2 from the tap first and state 1 from the time-out second.
    answers = Sent<Com::Message::C_AGREE_JOIN_INSTANCE>();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]->state(), 1);
    EXPECT_EQ(tip->TimeLab->text(), "0s");
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // Hiding with every tip again releases nothing twice and sends nothing.
    tips->SetToolTipsHide();
    EXPECT_EQ(Sent<Com::Message::C_AGREE_JOIN_INSTANCE>().size(), 2u);
}

TEST_F(ReadyCheck, UnknownInstanceIsLoggedAsMapZero) {
    EXPECT_EQ(tip->getMapID(3001), 30010);
    // No row exists for 999, and the lookup answers 0 instead of failing.
    EXPECT_EQ(tip->getMapID(999), 0);
}

}  // namespace
