// The built game_client with a role of guild 7 "龙门" against the guild session: after map entry
// the session hears the guild task list and the guild information asked for; the answer (the
// role as chief) brings the donation information request and puts "<龙门>" with the chief's
// text on the main player's plate; the pushed expulsion of the role clears the line and shows
// the expulsion icon on the main screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using peers::GuildSession;

class GuildRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 30;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        GuildSession::InstallMembership(game, membership);
    }
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& f : game.Received()) n += f.id == id;
        return n;
    }
};

// The dumped head plate holding the guild line, empty without one.
std::string PlateWith(const std::string& screen, const std::string& text) {
    const size_t at = screen.find(text);
    if (at == std::string::npos) return {};
    const size_t end = screen.find('\n', at);
    const size_t begin = screen.rfind('\n', at);
    return screen.substr(begin + 1, end - begin - 1);
}

TEST_F(GuildRoad, TheGuildLineFollowsTheMembershipOnTheMainPlayersPlate) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_GE(Count(GuildSession::kTaskGetList), 1u);
    EXPECT_GE(Count(GuildSession::kGetInfo), 1u);
    EXPECT_EQ(Count(GuildSession::kDonateInfo), 1u);
    for (const auto& f : game.Received())
        if (f.id == GuildSession::kDonateInfo) EXPECT_TRUE(f.payload.empty());
    const std::string line = PlateWith(screens[0], "<龙门>");
    ASSERT_FALSE(line.empty()) << screens[0];
    EXPECT_NE(line.find("<龙门>" + std::string("帮主")), std::string::npos) << line;
    EXPECT_EQ(screens[1].find("<龙门>"), std::string::npos) << screens[1];
    // The expulsion icon among the main screen's notice icons, absent before.
    EXPECT_EQ(screens[0].find("label \"离帮\""), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("label \"离帮\""), std::string::npos) << screens[1];
}

}  // namespace
