// The built game_client with the leader of guild 7 against the guild boss and guild event
// sessions: the fund boss page's enter button opens the boss (C_OPEN_CHALLENGE), the server's
// answer has the client enter it, and the entry opens the instance guide on the fund boss page
// with the map's name, the boss's countdown caption and kill state, and the rating of an entry
// 400 s into the fight: two stars, one star to come.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildEventSession.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionBoss.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kFundServerMs = 1767225600000LL + 10 * 3600 * 1000LL;

class FundBossRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        role.serverTimeMs = kFundServerMs;
        game.clock().SetStartMs(kFundServerMs);  // the client starts there too
        peers::LoginSession::Install(game, [] { return kFundServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        peers::GuildSession::InstallMembership(game, membership);
        peers::GuildSessionBoss::Install(game);
        peers::GuildEventSession::Install(game, [] { return kFundServerMs; });
    }
};

TEST_F(FundBossRoad, TheEnteredFundBossShowsItsPageWithTwoStars) {
    std::string out, err;
    const int rc = RunClient("fund_boss_road.txt", &out, &err);
    std::string ids;
    for (const auto& f : game.Received()) ids += std::to_string(f.id) + " ";
    ASSERT_EQ(rc, 0) << "received: " << ids << "\n" << out.substr(out.size() > 6000 ? out.size() - 6000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;

    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::GuildSessionBoss::kOpenChallenge).size(), 1u) << err;
    const auto enter = e2e::WireFrames(game.RawReceived(), peers::GuildEventSession::kEnterFundBoss);
    ASSERT_EQ(enter.size(), 1u) << err;
    EXPECT_EQ(enter[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0E, 0xF6})) << "no fields";

    const std::string page = Node(Node(screens[0], "Pad_CopyGuide"), "GS_FundBoss");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_NE(Node(page, "MapName").find("落叶林"), std::string::npos) << page;
    EXPECT_NE(Node(page, "BossTimeDes").find("资金首领即将出现"), std::string::npos) << page;
    EXPECT_NE(Node(page, "KillState").find("资金首领(0/1)"), std::string::npos) << page;
    EXPECT_NE(Node(page, "AppraiseInfo").find("降为1星"), std::string::npos) << page;
    // Two of the three stars stand once the first stage (already spent) has gone.
    const std::string stars = Node(page, "StarTrans");
    ASSERT_FALSE(stars.empty()) << page;
    EXPECT_TRUE(Node(stars, "Star0").empty()) << stars;
    EXPECT_FALSE(Node(stars, "Star1").empty()) << stars;
    EXPECT_FALSE(Node(stars, "Star2").empty()) << stars;
}

// The lines an object of the dump shows of its own (below its name, before its children).
std::string OwnLines(const std::string& node) {
    std::string out;
    const size_t first = node.find('\n');
    if (first == std::string::npos) return out;
    const std::string indent = std::string(node.find_first_not_of(' '), ' ') + "  - ";
    for (size_t i = first + 1; i < node.size() && node.compare(i, indent.size(), indent) == 0;) {
        const size_t end = std::min(node.find('\n', i), node.size());
        out += node.substr(i, end - i) + "\n";
        i = end + 1;
    }
    return out;
}

// A finger on the fund boss page's arrow slides the icon block 200 up out of view, and a second
// tap brings it back where the page showed it.
TEST_F(FundBossRoad, TheArrowSlidesTheIconBlockOutAndBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("fund_boss_arrow.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    std::vector<std::string> block;
    for (const std::string& screen : {screens[0], screens[1], screens[2]}) {
        const std::string page = Node(Node(screen, "Pad_CopyGuide"), "GS_FundBoss");
        ASSERT_FALSE(page.empty()) << screen;
        const std::string icons = Node(page, "IconsTween");
        ASSERT_FALSE(icons.empty()) << page;
        block.push_back(OwnLines(icons));
    }
    EXPECT_EQ(block[0].find("pos="), std::string::npos) << "in place as shown: " << block[0];
    EXPECT_NE(block[1].find("pos=(0.00, 200.00, 0.00)"), std::string::npos) << block[1];
    EXPECT_EQ(block[2], block[0]) << "back in place";
}

}  // namespace
