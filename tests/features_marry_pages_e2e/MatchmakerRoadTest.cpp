// The built game_client against the stand-ins: the matchmaker panel's opener loads it from the
// package onto its matchmaker page with the panel's own texts; its close button closes it; in a
// team with two women of one name, the proposal's mate list picks the entry a finger chose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/team.pb.h"

namespace {

constexpr int64_t kNowMs = 1767225600000LL;

class MatchmakerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        peers::WorldSession::Install(game);
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(MatchmakerRoad, TheOpenerShowsTheMatchmakerPage) {
    std::string out, err;
    ASSERT_EQ(RunClient("matchmaker.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_TRUE(Has(screens[0], "CupidPage/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "有缘千里来相会")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "筹备婚事")) << screens[0];
    EXPECT_FALSE(Has(screens[0], "DivorcePage/")) << screens[0];
    EXPECT_FALSE(Has(screens[1], "CupidPage/")) << screens[1];
}

// The invitation to marry has its way in on the matchmaker page of a player who is not married:
// its button shows the invitation in place of the matchmaker page, and the invitation's guide
// button shows the guide with the panel still open.
TEST_F(MatchmakerRoad, TheMatchmakerPageLeadsAnUnmarriedPlayerToTheInvitationAndItsGuide) {
    std::string out, err;
    ASSERT_EQ(RunClient("matchmaker_wana.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_TRUE(Has(e2e::Node(screens[0], "WanaBtn"), "\"我要结婚\"")) << screens[0];
    EXPECT_FALSE(Has(screens[1], "CupidPage/")) << screens[1];
    const std::string wana = e2e::Node(screens[1], "WanaMarryPage");
    ASSERT_FALSE(wana.empty()) << screens[1];
    EXPECT_TRUE(Has(wana, "[CC6686]找到心仪的那个人，一起去月老处缔结良缘吧")) << wana;
    EXPECT_FALSE(Has(screens[2], "WanaMarryPage/")) << screens[2];
    EXPECT_TRUE(Has(screens[2], "1.两人组队，由队长与月老对话")) << screens[2];
}

// A team of three the player leads, after the map entry: two women of one name, told apart
// only by their ids and classes.
class NamesakesRoad : public MatchmakerRoad {
protected:
    static constexpr int32_t kEnterMap = 2001, kTeamData = 5202;
    void SetUp() override {
        MatchmakerRoad::SetUp();
        peers::GameServerStandIn::Script before = game.ScriptOf(kEnterMap);
        game.OnFrame(kEnterMap, [before](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            if (before) before(s, f);
            Com::Message::S_REQ_TEAM_DATA team;
            team.set_fighterid(peers::LoginSession::kFighterId);
            team.set_teamid(77);
            auto add = [&team](int64_t id, const std::string& fighter, const std::string& name, int32_t career,
                               int32_t gender) {
                Com::Message::TeamPlayerMsg* m = team.add_playermsg();
                m->set_fighterid(fighter);
                m->set_state(1);
                m->set_teamid(77);
                Com::Message::BasePlayerMsg* b = m->mutable_baseplayermsg();
                b->set_playerid(id);
                b->set_name(name);
                b->set_level(30);
                b->set_career(career);
                b->set_gender(gender);
            };
            add(peers::LoginSession::kPlayerId, peers::LoginSession::kFighterId, "英雄", 1, 0);
            add(2002, "p_2002", "路人甲", 1, 1);
            add(2003, "p_2003", "路人甲", 2, 1);
            s.SendMessage(kTeamData, team);
        });
    }
};

TEST_F(NamesakesRoad, TheSecondEntryOfTwoNamesakesPicksTheSecondMate) {
    std::string out, err;
    ASSERT_EQ(RunClient("propose_namesakes.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // The first of them (class 1) is preselected.
    const std::string page = e2e::Node(screens[0], "ProposeMarriagePage");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_TRUE(Has(e2e::Node(page, "OtherLab"), "\"路人甲\"")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "OtherIcon"), "\"head_1_1_c\"")) << page;
    // The list opens with both entries under the one name.
    const std::string list = e2e::Node(e2e::Node(screens[1], "SelectPopupList"), "Drop-down List");
    size_t entries = 0;
    for (size_t at = list.find("- label \"路人甲\""); at != std::string::npos; at = list.find("- label \"路人甲\"", at + 1))
        ++entries;
    EXPECT_EQ(entries, 2u) << list;
    // The second entry picked: the second of them (class 2) is the mate, the list closed.
    const std::string picked = e2e::Node(screens[2], "ProposeMarriagePage");
    EXPECT_TRUE(Has(e2e::Node(picked, "OtherIcon"), "\"head_2_1_c\"")) << picked;
    EXPECT_TRUE(Has(e2e::Node(picked, "OtherLab"), "\"路人甲\"")) << picked;
    EXPECT_FALSE(Has(picked, "Drop-down List/")) << picked;
}

}  // namespace
