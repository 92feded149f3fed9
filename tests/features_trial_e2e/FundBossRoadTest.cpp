// The built game_client with the leader of guild 7 against the guild boss and guild event
// sessions: the fund boss page's enter button opens the boss (C_OPEN_CHALLENGE), the server's
// answer has the client enter it, and the entry opens the instance guide on the fund boss page
// with the map's name, the boss's countdown caption and kill state, and the rating of an entry
// 400 s into the fight: two stars, one star to come.
#include <gtest/gtest.h>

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

}  // namespace
