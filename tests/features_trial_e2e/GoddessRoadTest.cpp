// The built game_client with a member of guild 7 against the login, world, guild and trial
// sessions: the guild panel's goddess defence entered (C_ENTER_PROTECT_GODDESS, an empty
// payload) is answered with the defence's start and its damage ranking, which open the instance
// guide on the goddess page: the wave counter, the goddess's full HP and the three ranked players
// in their colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace goddessroad {

using e2e::Node;

// 2026-01-01 20:10, inside the defence's window (activity 79, 20:00-20:30), ten days after the
// server opened.
constexpr int64_t kGoddessServerMs = 1767225600000LL + (20 * 3600 + 10 * 60) * 1000LL;

class GoddessRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        role.serverTimeMs = kGoddessServerMs;
        role.openServerDateMs = kGoddessServerMs - 10 * 86400 * 1000LL;
        game.clock().SetStartMs(kGoddessServerMs);  // the client starts there too
        peers::LoginSession::Install(game, [] { return kGoddessServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        peers::GuildSession::InstallMembership(game, membership);
        peers::TrialSession::Install(game, [] { return kGoddessServerMs; });
    }
};

TEST_F(GoddessRoad, TheGuildEntryOpensTheGuideOnTheGoddessPage) {
    std::string out, err;
    ASSERT_EQ(RunClient("goddess_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto enter = e2e::WireFrames(game.RawReceived(), peers::TrialSession::kEnterGoddess);
    ASSERT_EQ(enter.size(), 1u) << err;
    EXPECT_EQ(enter[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0B, 0x39}));

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string page = Node(Node(screens[0], "Pad_CopyGuide"), "Gs_Goddess");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_NE(Node(page, "BoNum").find("1/5"), std::string::npos) << page;
    EXPECT_NE(Node(page, "HpLable").find("500/500"), std::string::npos) << page;
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string names = Node(Node(Node(Node(screens[1], "Pad_CopyGuide"), "Gs_Goddess"), "RankObj"), "Name");
    EXPECT_NE(names.find("[ffcc26]守护者"), std::string::npos) << screens[1];
    EXPECT_NE(names.find("[85fff2]盟友"), std::string::npos) << screens[1];
    EXPECT_NE(names.find("[fffcaf]新人"), std::string::npos) << screens[1];
}

}  // namespace goddessroad
