// The built game_client on map 1 on its virtual clock against the login service, the world and
// the team session: the other player's invitation shows in the team tip and its agree button
// accepts it; the join asks for the team; the main screen's strip shows him leading and not the
// player; the team panel shows both; agreeing to his call to follow asks to follow, and his
// positions walk the player toward him.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TeamSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/team.pb.h"
#include "protocol/proto/team_match.pb.h"

namespace {

using e2e::Node;
using Frame = peers::GameServerStandIn::Frame;
using peers::TeamSession;

constexpr int32_t kCreateTeam = 5203, kDisbandTeam = 5248, kAgreeInviteTeam = 5229, kReqTeamData = 5201,
                  kTeamFollow = 5252, kGetAllTeam = 5246, kAgreeApplyTeam = 5209, kRefuseApplyTeam = 5211,
                  kAutoAgreeJoinTeam = 5222;

class TeamRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        team = TeamSession::Install(game);
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const Frame& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
    std::shared_ptr<TeamSession::Record> team;
};

// The main player's world position in a dump ("object <id> main state <s> at x,z"), or none.
bool PlayerXZ(const std::string& screen, float& x, float& z) {
    std::smatch m;
    static const std::regex re(R"(object \S+ main state \S+ at (-?[0-9.]+),(-?[0-9.]+))");
    if (!std::regex_search(screen, m, re)) return false;
    x = std::stof(m[1]);
    z = std::stof(m[2]);
    return true;
}

TEST_F(TeamRoad, InvitationJoinStripPanelAndFollow) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;

    // The invitation in the team tip.
    const std::string invite = Node(screens[0], "InvitePage");
    ASSERT_FALSE(invite.empty()) << screens[0];
    EXPECT_NE(invite.find(TeamSession::kLeaderName), std::string::npos) << invite;

    // Agreeing sends the inviter's id; the join asks for the whole team.
    const auto agree = Payloads(kAgreeInviteTeam);
    ASSERT_EQ(agree.size(), 1u) << err;
    EXPECT_EQ(agree[0], (std::vector<uint8_t>{0x08, 0xD2, 0x0F}));
    EXPECT_GE(Payloads(kReqTeamData).size(), 1u);
    EXPECT_TRUE(Payloads(kReqTeamData)[0].empty());

    // The strip: the leader's row with his mark, the player in no row.
    const std::string strip = Node(Node(screens[1], "MainTeamInfo"), "Items");
    ASSERT_FALSE(strip.empty()) << screens[1];
    const std::string first = Node(strip, "Item1");
    EXPECT_NE(first.find("\"Lv.11 路人甲\""), std::string::npos) << first;
    EXPECT_NE(first.find("Leader"), std::string::npos) << first;
    EXPECT_EQ(strip.find("英雄"), std::string::npos) << strip;

    // The team panel: the own name among the filled slots.
    const std::string panel = Node(screens[2], "Pad_Team");
    ASSERT_FALSE(panel.empty()) << screens[2];
    EXPECT_NE(panel.find("[00ff00]英雄[-]"), std::string::npos) << panel;
    EXPECT_NE(panel.find(TeamSession::kLeaderName), std::string::npos) << panel;

    // The call to follow, agreed, asks to follow (state 1).
    const auto follow = Payloads(kTeamFollow);
    ASSERT_GE(follow.size(), 1u) << err;
    EXPECT_EQ(follow[0], (std::vector<uint8_t>{0x08, 0x01}));

    // His positions walk the player toward him (map units of 25 per world unit).
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    if (PlayerXZ(screens[3], x0, z0) && PlayerXZ(screens[4], x1, z1)) {
        const float lx = TeamSession::kLeaderPosX / 25.0f, lz = TeamSession::kLeaderPosY / 25.0f;
        const float before = (x0 - lx) * (x0 - lx) + (z0 - lz) * (z0 - lz);
        const float after = (x1 - lx) * (x1 - lx) + (z1 - lz) * (z1 - lz);
        EXPECT_LT(after, before) << screens[3] << "\n" << screens[4];
    } else {
        ADD_FAILURE() << "no player position in the dumps\n" << screens[4];
    }
}

// A player without a team opens the team panel: switching on the first target group selects its
// first target, whose selection asks for the teams, and the opening then asks once more: two
// requests, no more (the entry's own switch-on, nested in the group's, notifies nobody).
TEST_F(TeamRoad, OpeningThePanelWithoutATeamAsksForTheTeamsForTheSelectionAndTheOpening) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_open.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    EXPECT_NE(Node(screens[0], "NoTeamPanle"), "") << screens[0];
    // The panel's language step captions the list's heading and the buttons of the no-team side.
    const std::pair<const char*, const char*> captions[] = {
        {"TargetCaption", "组队目标"}, {"CreatTeamBtn", "创建队伍"}, {"RefurbishBtn", "刷新"}};
    for (const auto& [node, caption] : captions)
        EXPECT_NE(Node(screens[0], node).find("\"" + std::string(caption) + "\""), std::string::npos)
            << node << "\n" << screens[0];
    const auto asked = Payloads(kGetAllTeam);
    ASSERT_EQ(asked.size(), 2u) << err;
    EXPECT_TRUE(asked[0].empty() && asked[1].empty());
}

// Under an empty team list the create-or-find pair offers a team: its create button asks for a
// team without a target yet (1001, system 0) and asks whether to set the team's target.
TEST_F(TeamRoad, TheEmptyTeamListOffersToCreateATeamWithoutATarget) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_show.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string pair = Node(Node(screens[0], "NoTeamList"), "TeamShow");
    ASSERT_FALSE(pair.empty()) << screens[0];
    EXPECT_NE(pair.find("\"创建队伍\""), std::string::npos) << pair;
    EXPECT_NE(pair.find("\"寻找队伍\""), std::string::npos) << pair;
    const auto created = Payloads(kCreateTeam);
    ASSERT_EQ(created.size(), 1u) << err;
    Com::Message::C_CREATE_TEAM req;
    ASSERT_TRUE(req.ParseFromArray(created[0].data(), int(created[0].size())));
    EXPECT_EQ(req.type(), 1001);
    EXPECT_EQ(req.systemtype(), 0);
    EXPECT_NE(screens[1].find("成功创建队伍，是否前往队伍活动,[ffff00]设置活动目标？[-]"), std::string::npos)
        << screens[1];
}

// The team panel's disband button asks first; confirming asks the server to disband the team the
// player is in (the stand-in's team 88).
TEST_F(TeamRoad, TheDisbandButtonConfirmsThenAsksToDisbandTheTeam) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_disband.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    EXPECT_NE(Node(screens[2], "DissolutionTeamBtn").find("\"解散队伍\""), std::string::npos) << screens[2];
    // The team side's shown buttons carry the captions the panel's language step wrote into them.
    const std::pair<const char*, const char*> captions[] = {
        {"MuBiaoBtn", "队伍目标"}, {"OutTeamBtn", "退出队伍"}, {"FollowBtn", "跟随队长"}, {"AskStarBtn", "请求开启"}};
    for (const auto& [node, caption] : captions)
        EXPECT_NE(Node(screens[2], node).find("\"" + std::string(caption) + "\""), std::string::npos)
            << node << "\n" << screens[2];
    EXPECT_NE(Node(screens[2], "ToolDialogTip").find("确定要解散队伍吗？"), std::string::npos) << screens[2];
    const auto disband = Payloads(kDisbandTeam);
    ASSERT_EQ(disband.size(), 1u) << err;
    Com::Message::C_DISBAND_TEAM req;
    ASSERT_TRUE(req.ParseFromArray(disband[0].data(), int(disband[0].size())));
    EXPECT_EQ(req.teamid(), TeamSession::kTeamId);
}

// The bandit-suppression tip, opened from the main screen's team area by a player without a team:
// one row per bandit map with its bandits left; its create button asks for a bandit team (1032,
// system 0), says so, and closes the tip.
TEST_F(TeamRoad, TheBanditTipListsTheMapsAndCreatesABanditTeam) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_jiaofei.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string tip = Node(screens[0], "ToolJiaoFeiTip");
    ASSERT_FALSE(tip.empty()) << screens[0];
    const struct { const char* row; const char* map; const char* left; } rows[] = {
        {"Row0", "\"新手村\"", "\"剩余数量：10\""},
        {"Row1", "\"迷雾森林\"", "\"剩余数量：15\""},
        {"Row2", "\"熔岩峡谷\"", "\"剩余数量：20\""},
    };
    for (const auto& r : rows) {
        const std::string row = Node(tip, r.row);
        EXPECT_NE(row.find(r.map), std::string::npos) << row;
        EXPECT_NE(row.find(r.left), std::string::npos) << row;
    }
    const auto created = Payloads(kCreateTeam);
    ASSERT_EQ(created.size(), 1u) << err;
    Com::Message::C_CREATE_TEAM req;
    ASSERT_TRUE(req.ParseFromArray(created[0].data(), int(created[0].size())));
    EXPECT_EQ(req.type(), 1032);
    EXPECT_EQ(req.systemtype(), 0);
    EXPECT_NE(Node(screens[1], "ToolDialogTip").find("已为你创建剿匪队伍"), std::string::npos) << screens[1];
    EXPECT_EQ(Node(screens[1], "ToolJiaoFeiTip"), "") << screens[1];
}

// The team prompts' "don't show again" switch shows its state by its tick, and a prompt's body
// keeps the finger: the invitation's switch ticks and clears under a finger; the application
// (the second repeat dialog, brought by switching the applicant list's auto-agree off) keeps a
// tap on its body, which answers nothing and walks no one, and its switch ticks and clears too.
TEST_F(TeamRoad, ThePromptsSwitchShowsItsTickAndTheBodyKeepsTheFinger) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_prompt_switch.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 7u) << err << "\n" << out;
    auto tick = [](const std::string& screen, const char* prompt) {
        return e2e::DrawsFrom(Node(Node(Node(screen, prompt), "switch"), "Check"), "gou", "TipsManager_Atlas");
    };
    // The invitation: unticked, ticked, unticked.
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_FALSE(Node(screens[i], "ToolTeamTip").empty()) << i << "\n" << screens[i];
        EXPECT_EQ(tick(screens[i], "ToolTeamTip"), i == 1) << i << "\n" << Node(screens[i], "ToolTeamTip");
    }
    // The application, with the applicant list closed behind it.
    const auto autoAgree = Payloads(kAutoAgreeJoinTeam);
    ASSERT_EQ(autoAgree.size(), 1u) << err;
    EXPECT_EQ(autoAgree[0], (std::vector<uint8_t>{0x08, 0x02})) << "the box asks the leader from now on";
    EXPECT_TRUE(Node(screens[3], "ToolApplyPanelTip").empty()) << screens[3];
    const std::string before = Node(screens[3], "Slot2");
    ASSERT_NE(before.find("路人乙申请加入队伍"), std::string::npos) << screens[3];
    // The tap on the body: the prompt stays, nothing is answered, the player stands where he stood.
    const std::string after = Node(screens[4], "Slot2");
    EXPECT_NE(after.find("路人乙申请加入队伍"), std::string::npos) << screens[4];
    EXPECT_TRUE(Payloads(kAgreeApplyTeam).empty() && Payloads(kRefuseApplyTeam).empty()) << err;
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    ASSERT_TRUE(PlayerXZ(screens[3], x0, z0) && PlayerXZ(screens[4], x1, z1)) << screens[4];
    EXPECT_FLOAT_EQ(x0, x1);
    EXPECT_FLOAT_EQ(z0, z1);
    EXPECT_EQ(err.find("reach: UI Root/ToolTipsManager/RepeatDialogs/Slot2"), std::string::npos) << err;
    for (size_t i = 4; i < 7; ++i)
        EXPECT_EQ(tick(screens[i], "Slot2"), i == 5) << i << "\n" << Node(screens[i], "Slot2");
}

}  // namespace
