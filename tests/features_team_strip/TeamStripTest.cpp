// The main screen's team strip on its real template: the bound nodes, the rows by team order,
// the menus by role, the hp bar, camps, the follow and matching texts and the buttons' requests.
#include <gtest/gtest.h>

#include <functional>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/UtilityTools.h"
#include "features/social/SocialData.h"
#include "features/team/TeamLinks.h"
#include "features/team/views/TeamViewLinks.h"
#include "ui/PadConst.h"
#include "engine/Log.h"
#include "features/login/HeadControl.h"
#include "features/team/MainTeam.h"
#include "features/team/headnpc.h"
#include "features/team/template_main_team.h"
#include "features_team_strip/StripFixture.h"
#include "protocol/proto/team.pb.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

namespace {

using teamstrip::Member;

class TeamStrip : public teamstrip::StripFixture {
protected:
    MainTeam& Strip() { return *gui->MainTeamInfo; }
    // The index counts rows on screen, not places in the team list: the player's own entry gets no
    // row, so the two can differ.
    template_main_team& Row(size_t i) { return *Strip().teamitems.at(i); }
    // A node can be hidden by moving it away while it stays active, and activeSelf alone would
    // then call it shown.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return !UtilityTools::isMoveOutOrInActive(go); }
};

TEST_F(TeamStrip, TemplateBindsEveryNodeTheStripReads) {
    ASSERT_TRUE(gui->MainTeamInfo);
    MainTeam& s = Strip();
    EXPECT_TRUE(s.WuDuiObj && s.YouDuiObj && s.CallFollowObj && s.FollowBtn && s.EndFollowTween && s.FollowLab &&
                s.CallFollowLab);
    // Later tests address rows 0 to 3 directly, so the count is settled before the loop.
    ASSERT_EQ(s.teamitems.size(), 4u);
    for (size_t i = 0; i < s.teamitems.size(); ++i) {
        ASSERT_TRUE(s.teamitems[i]) << i;
        template_main_team& r = Row(i);
        EXPECT_TRUE(r.bgPanle && r.bg && r.PlayerName && r.PlayerLevel && r.camp && r.Leader && r.menu && r.ArrObj &&
                    r.SendMsgBtn && r.LooklMsgBtn && r.AddFrdBtn && r.UpLeadBtn && r.ApplLeadBtn && r.RemoveTeamBtn &&
                    r.LevTeamBtn && r.FollowObj && r.AddObj && r.AddDes && r.PlayerInfoObj && r.HPSlider)
            << "row " << i;
        // The cast gives null when the bound node is of another type, so this checks the kind of
        // component as well as the binding.
        engine::Ref<HeadControl> head = r.Head.as<HeadControl>();
        ASSERT_TRUE(head) << "row " << i;
        EXPECT_TRUE(head->Icon && head->Frame) << "row " << i;
        EXPECT_EQ(r.AddDes->text(), "teaminfo/addTeamPlayer");
    }
    EXPECT_EQ(s.CallFollowLab->text(), "teaminfo/teamtxt13");
}

TEST_F(TeamStrip, WithoutATeamEveryRowIsEmptyAndOnlyCreateSends) {
    Strip().UpdataItemsInfo();
    EXPECT_TRUE(Strip().WuDuiObj->activeSelf());
    EXPECT_FALSE(Strip().YouDuiObj->activeSelf());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(Row(i).AddObj)) << i;
        EXPECT_FALSE(Row(i).PlayerInfoObj->activeSelf()) << i;
        // An empty row has null data, so code that reads a row's member has to check first.
        EXPECT_FALSE(Row(i).data());
    }
    Strip().OnClickOutTeam();
    EXPECT_TRUE(sent.empty()) << "leaving without a team sends nothing";
    Strip().OnClickCreatTeam();
    auto creates = Sent<Com::Message::C_CREATE_TEAM>();
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0]->type(), 1001);
    EXPECT_EQ(creates[0]->systemtype(), 0);
}

TEST_F(TeamStrip, RowsShowTheOthersInTeamOrderAndNeverThePlayer) {
    TeamOfThree();
    Strip().UpdataItemsInfo();
    EXPECT_FALSE(Strip().WuDuiObj->activeSelf());
    EXPECT_TRUE(Strip().YouDuiObj->activeSelf());
    // A member follows; the leader calls.
    EXPECT_TRUE(Shown(Strip().FollowBtn));
    EXPECT_FALSE(Shown(Strip().CallFollowObj));
    // Three members without the player leave two. From here on 3003 is entry 2 of the team list
    // but sits in row 1.
    ASSERT_EQ(Strip().ListTeamdata.size(), 2u);
    EXPECT_EQ(Row(0).PlayerName->text(), "Lv.11 路人甲");
    EXPECT_TRUE(Shown(Row(0).Leader));
    EXPECT_EQ(Row(0).camp->spriteName(), "华盟 小");
    EXPECT_EQ(Row(1).PlayerName->text(), "Lv.12 路人乙");
    EXPECT_FALSE(Shown(Row(1).Leader));
    EXPECT_EQ(Row(1).camp->spriteName(), "西盟 小");
    // Member sets hp 100 and maxHp 400, and 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(Row(0).HPSlider->value(), 0.25f);
    for (size_t i : {2u, 3u}) {
        EXPECT_TRUE(Shown(Row(i).AddObj)) << i;
        EXPECT_FALSE(Row(i).PlayerInfoObj->activeSelf()) << i;
    }

    // Camp 0 reads as the western camp too.
    Row(1).SetCamp(0);
    EXPECT_EQ(Row(1).camp->spriteName(), "西盟 小");

    // More members than rows: the rows hold the first four others.
    for (uint32_t id = 4004; id < 4008; ++id)
        Team()._listTeamMate.push_back(Member(id, "f" + std::to_string(id), "n" + std::to_string(id), 20));
    Strip().UpdataItemsInfo();
    EXPECT_EQ(Strip().ListTeamdata.size(), 6u);
    // The team now has seven members, six of them others. The rows take 2002, 3003, 4004 and 4005
    // in that order, while 4006 and 4007 stay in ListTeamdata without a row.
    EXPECT_EQ(Row(3).data()->cid, 4005u);
}

TEST_F(TeamStrip, MenusOfferLeaderActionsByRole) {
    TeamOfThree();
    Strip().UpdataItemsInfo();
    // A member taps the leader's row: apply for leader, no promote or kick.
    engine::Ref<UIEventListener> tap = UIEventListener::Get(Row(0).PlayerInfoObj);
    // The first menu is opened through the listener on the node, which checks the wiring too. The
    // later ones call OnClickMenu directly.
    ASSERT_TRUE(tap && tap->onClick);
    tap->onClick(Row(0).PlayerInfoObj);
    EXPECT_TRUE(Row(0).bgPanle->activeSelf());
    EXPECT_TRUE(Row(0).ApplLeadBtn->activeSelf());
    EXPECT_FALSE(Row(0).UpLeadBtn->activeSelf());
    EXPECT_FALSE(Row(0).RemoveTeamBtn->activeSelf());
    // Opening another row's menu closes the first; a plain member's row offers none of the three.
    Strip().OnClickMenu(&Row(1));
    EXPECT_FALSE(Row(0).bgPanle->activeSelf());
    EXPECT_TRUE(Row(1).bgPanle->activeSelf());
    EXPECT_FALSE(Row(1).ApplLeadBtn->activeSelf());
    EXPECT_FALSE(Row(1).UpLeadBtn->activeSelf());

    // The player leads: promote and kick on every row, never apply.
    TeamOfThree("f1001");
    // Replaces only the list and keeps the leader and team id set just above. The player now comes
    // first, so rows 0 and 1 are still 2002 and 3003.
    Team()._listTeamMate = {Member(1001, "f1001", "英雄", 30), Member(2002, "f2002", "路人甲", 11),
                            Member(3003, "f3003", "路人乙", 12)};
    Strip().UpdataItemsInfo();
    EXPECT_FALSE(Shown(Strip().FollowBtn));
    EXPECT_TRUE(Shown(Strip().CallFollowObj));
    for (size_t i : {0u, 1u}) {
        // Opening a menu is what sets its buttons for the current role, so each row is opened
        // before its buttons are read.
        Strip().OnClickMenu(&Row(i));
        EXPECT_TRUE(Row(i).UpLeadBtn->activeSelf()) << i;
        EXPECT_TRUE(Row(i).RemoveTeamBtn->activeSelf()) << i;
        EXPECT_FALSE(Row(i).ApplLeadBtn->activeSelf()) << i;
    }
    // The last pass of the loop left row 1's menu open. The request must name that row's member,
    // 3003, and the open menu gives the closing check below its meaning.
    Row(1).OnClickRemoveTeamBtn();
    auto kicks = Sent<Com::Message::C_REMOVE_TEAM_PLAYER>();
    ASSERT_EQ(kicks.size(), 1u);
    EXPECT_EQ(kicks[0]->targetplayerid(), 3003);
    EXPECT_FALSE(Row(1).bgPanle->activeSelf()) << "a menu action closes the menu";
}

TEST_F(TeamStrip, HpBarTakesTheFractionAndGuardsTheMaximum) {
    TeamOfThree();
    Strip().UpdataItemsInfo();
    // The cases run in order on the same member and build on each other. 50 of 200 gives 0.25. A
    // maximum of -1 keeps the 200 from before, so 100 gives 0.5. A maximum of 0 or another
    // negative value such as -5 gives an empty bar instead of a division.
    struct Case {
        int hp, maxhp;
        float bar;
    } cases[] = {{50, 200, 0.25f}, {100, -1, 0.5f} /* the kept maximum */, {30, 0, 0.0f}, {30, -5, 0.0f}};
    // Has to exist before the loop, since the lines looked for below are written while the cases
    // run.
    engine::LogCapture log;
    for (const Case& c : cases) {
        // The team data keeps the values and tells the main screen, which tells the strip.
        Team().UpDataTeamPlayerHp("f2002", c.hp, c.maxhp);
        EXPECT_FLOAT_EQ(Row(0).HPSlider->value(), c.bar) << c.hp << "/" << c.maxhp;
    }
    bool logged = false;
    // One line that mentions the maximum is enough. The test does not tie it to a certain case or
    // to the full wording.
    for (const auto& line : log.Lines()) logged |= line.message.find("max hp") != std::string::npos;
    EXPECT_TRUE(logged);
    // An unknown fighter changes no row.
    const float before = Row(1).HPSlider->value();
    // Calls the strip itself and not the team data, so the strip's own search by fighter id is
    // what finds no row.
    Strip().UpDataTeamPlayerHp("nobody", 1, 1000);
    EXPECT_FLOAT_EQ(Row(1).HPSlider->value(), before);
    // Row 0 still shows the empty bar that the last case left, so the unknown id did not fall back
    // to the first row.
    EXPECT_FLOAT_EQ(Row(0).HPSlider->value(), 0.0f);
}

// A member's hp stays what the server last said when a leader change rebuilds the list.
TEST_F(TeamStrip, AnHpUpdateOutlivesALeaderChange) {
    TeamOfThree();
    // The copy is taken before the hp update and at this point holds 100 of 400 for f3003. If the
    // update reached only the shown list, the rebuilt one would bring those old numbers back
    // instead of 77 of 500.
    Team()._tempMate = Team()._listTeamMate;  // the kept list the leader change rebuilds from
    Team().UpDataTeamPlayerHp("f3003", 77, 500);
    Com::Message::S_TEAM_LEADER_CHANGE change;
    change.set_fighterid("f3003");
    // The same id that TeamOfThree gives the team.
    change.set_teamid(7);
    change.mutable_leadermsg()->set_playername("路人乙");
    Team().ResTeamLeaderChange(change);
    ASSERT_EQ(Team()._listTeamMate.size(), 3u);
    // f3003 was the last of the three entries before the change, so the rebuild also reorders the
    // list.
    EXPECT_EQ(Team()._listTeamMate[0].FighterId, "f3003") << "the new leader first";
    EXPECT_EQ(Team()._listTeamMate[0].hp, 77);
    EXPECT_EQ(Team()._listTeamMate[0].maxHp, 500);
}

TEST_F(TeamStrip, FollowAndMatchingTextsFollowTheTeamStates) {
    TeamOfThree();
    Strip().UpdataItemsInfo();
    EXPECT_EQ(Strip().FollowLab->text(), "teaminfo/teamtxt24");
    Strip().OnClickFollowBtn();
    // The state is set by hand in place of a server answer, and the strip shows it once
    // UpDataFollowState is called. The requests below show the toggle: the first click asks for 1,
    // and the click made with state 1 asks for 0.
    Team()._FollowState = 1;
    Strip().UpDataFollowState();
    EXPECT_EQ(Strip().FollowLab->text(), "teaminfo/teamtxt14");
    Strip().OnClickFollowBtn();
    auto follows = Sent<Com::Message::C_TEAM_FOLLOW>();
    ASSERT_EQ(follows.size(), 2u);
    EXPECT_EQ(follows[0]->state(), 1);
    EXPECT_EQ(follows[1]->state(), 0);

    Team()._TeamMateState = 1;
    Strip().UpdateMatchingState();
    // Two others fill rows 0 and 1, so row 2 is the first empty one, where the invitation text
    // gives way to the matching text.
    EXPECT_EQ(Row(2).AddDes->text(), "teaminfo/mainTeamMatching");
    Team()._TeamMateState = 0;
    Strip().UpdateMatchingState();
    EXPECT_EQ(Row(2).AddDes->text(), "teaminfo/addTeamPlayer");
}

TEST_F(TeamStrip, LeaveAsksFirstAndTheMenuLeavesAtOnce) {
    TeamOfThree();
    Strip().UpdataItemsInfo();
    Strip().OnClickOutTeam();
    EXPECT_TRUE(Sent<Com::Message::C_LEAVE_TEAM>().empty()) << "the dialog confirms first";
    Row(0).OnClickLevTeamBtn();
    auto leaves = Sent<Com::Message::C_LEAVE_TEAM>();
    // The count covers the whole test, so exactly one request also shows that the earlier click on
    // leave added none.
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0]->flag(), 0);
}

// Catches the social panel's opening and the messages its ready action posts.
struct SocialPanelDouble : CorvEventFrame::UIBase {
    std::vector<uint16_t> ids;
    std::function<void()> ready;
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        // Each message is noted in order of arrival, whatever its type, so the test can compare
        // the whole sequence.
        ids.push_back(m.msgId);
        using Show = MsgFourParam<bool, bool, std::function<void()>, PadConst::OpenUiType>;
        // The cast succeeds only if all four type arguments are the ones the sender used. Any
        // other message leaves ready as it was, and the test checks that it is set before calling
        // it.
        if (auto* show = dynamic_cast<Show*>(&m)) ready = show->DataThree();
    }
};

TEST_F(TeamStrip, PrivateMessageOpensTheChatWithTheMemberAmongRecentContacts) {
    // The functions in TeamLinks belong to the whole process and not to this test, which is why
    // the end of the test sets them back to null.
    InstallTeamViewLinks();
    TeamOfThree();
    Strip().UpdataItemsInfo();
    SocialPanelDouble panel;
    const uint16_t ids[] = {39013, 39309, 39311, 39312, 39313};
    // The double hears only the ids in this array, and the same array is used to take it off
    // again, so both calls have to cover the same ids.
    CorvEventFrame::UIBase::RegistSelf(&panel, ids);
    Strip().OnClickMenu(&Row(0));
    Row(0).OnClickSendMsgBtn();
    EXPECT_FALSE(Row(0).bgPanle->activeSelf()) << "the menu closes at once";
    // Up to here only the request to open the panel has gone out. The other messages wait in the
    // action handed over with it.
    ASSERT_EQ(panel.ids, (std::vector<uint16_t>{39013}));
    ASSERT_TRUE(panel.ready);
    // The test stands in for the panel and runs the action that the opening message carried.
    panel.ready();
    CorvEventFrame::UIBase::UnRegistSelf(&panel, ids);
    // The order counts as well as the set: the four messages must follow the opening in exactly
    // this sequence.
    EXPECT_EQ(panel.ids, (std::vector<uint16_t>{39013, 39311, 39312, 39309, 39313}));
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    ASSERT_NE(social, nullptr);
    const auto* recent = social->getBuddyList(SocialData::kRecentList);
    ASSERT_TRUE(recent && !recent->empty());
    // The front entry is the member whose row was used, which shows that the action filled the
    // list with the row's own data.
    EXPECT_EQ(recent->front()->fcid, 2002u);
    EXPECT_EQ(recent->front()->name, "路人甲");
    TeamLinks::SetMemberHead = nullptr;
    TeamLinks::LookPlayerInfo = nullptr;
    TeamLinks::OpenPrivateChat = nullptr;
}

TEST_F(TeamStrip, HeadViewShowsCareerHeadAndLeaderMark) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("headnpc");
    // The view is put together from bare nodes without a template, so its three fields have to be
    // filled by hand before UpdateData uses them.
    engine::Ref<headnpc> view = go->AddComponent<headnpc>();
    view->nameLable = engine::GameObject::Create("name")->AddComponent<UILabel>();
    view->head = engine::GameObject::Create("head")->AddComponent<UISprite>();
    view->leader = engine::GameObject::Create("leader")->AddComponent<UISprite>();
    team_teammate m = Member(2002, "f2002", "路人甲", 11);
    m.carr = 3;
    m.sex = 0;
    Team()._leaderFighterId = "f2002";
    view->UpdateData(m);
    EXPECT_EQ(view->nameLable->text(), "路人甲");
    // The first number in the sprite name is the carr value 3 set above.
    EXPECT_EQ(view->head->spriteName(), "head_3_1_b");
    EXPECT_TRUE(view->leader->gameObject()->activeSelf());
    // The record stays the same and only the team's leader id changes. UpdateData compares the two
    // on each call, so the mark goes off with the second call and not with the assignment.
    Team()._leaderFighterId = "f9";
    view->UpdateData(m);
    EXPECT_FALSE(view->leader->gameObject()->activeSelf());
    // The three nodes were never placed under go, so destroying go would leave them behind. They
    // are reached through view, which belongs to go, and so go comes last.
    for (auto* o : {view->nameLable->gameObject().get(), view->head->gameObject().get(),
                    view->leader->gameObject().get(), go.get()})
        engine::DestroyImmediate(engine::Ref<engine::Object>(o));
}

}  // namespace
