// The built game_client with a member of guild 7 against the login, world, guild and trial
// sessions: the guild panel's feast entered (C_ENTER_GUILDFIEF, an empty payload) is answered
// with the territory's sign-in list and the feast's gains, which open the instance guide on the
// feast page (no one signed in, 123,456 experience as 12 ten-thousands); the sign-in button sends
// C_SIGN_GUILD_FIEF and the answer naming the player swaps it for the rank and question buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace feastroad {

using e2e::Node;

constexpr int64_t kFeastServerMs = 1767225600000LL + (20 * 3600 + 10 * 60) * 1000LL;

class FeastRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        role.serverTimeMs = kFeastServerMs;
        role.openServerDateMs = kFeastServerMs - 10 * 86400 * 1000LL;
        game.clock().SetStartMs(kFeastServerMs);  // the client starts there too
        peers::LoginSession::Install(game, [] { return kFeastServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        peers::GuildSession::InstallMembership(game, membership);
        peers::TrialSession::Install(game, [] { return kFeastServerMs; });
    }
};

TEST_F(FeastRoad, TheTerritoryEntryOpensTheFeastPageAndSigningInSwapsTheButtons) {
    std::string out, err;
    ASSERT_EQ(RunClient("feast_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto enter = e2e::WireFrames(game.RawReceived(), peers::TrialSession::kEnterFief);
    ASSERT_EQ(enter.size(), 1u) << err;
    EXPECT_EQ(enter[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0D, 0xB8}));
    const auto sign = e2e::WireFrames(game.RawReceived(), peers::TrialSession::kSignFief);
    ASSERT_EQ(sign.size(), 1u) << err;
    EXPECT_EQ(sign[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0D, 0xB9}));

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string before = Node(Node(screens[0], "Pad_CopyGuide"), "GS_GuildFeast");
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_NE(Node(before, "GetExpLab").find("12万"), std::string::npos) << before;
    EXPECT_NE(Node(before, "SignProLab").find("(0/5)"), std::string::npos) << before;
    EXPECT_FALSE(Node(before, "SignBtn").empty()) << before;
    EXPECT_TRUE(Node(before, "RankBtn").empty()) << before;

    const std::string after = Node(Node(screens[1], "Pad_CopyGuide"), "GS_GuildFeast");
    ASSERT_FALSE(after.empty()) << screens[1];
    EXPECT_TRUE(Node(after, "SignBtn").empty()) << after;
    EXPECT_FALSE(Node(after, "RankBtn").empty()) << after;
    EXPECT_FALSE(Node(after, "QuestionBtn").empty()) << after;
    EXPECT_NE(Node(after, "SignProLab").find("(1/5)"), std::string::npos) << after;
}

}  // namespace feastroad
