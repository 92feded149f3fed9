// The built game_client against the guild stand-ins: the chief of guild 7 "龙门" taps the home
// tab's quit button, confirms the leave and then the dissolve; C_GUILD_DELETE_GUILD goes out and
// the server's answer takes the guild away from the client, and the server keeps it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionHome.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int32_t kDeleteGuild = 8127;

class GuildDissolveRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::GuildSession::Install(game);
        peers::GuildSessionHome::Options o;
        o.inGuild = true;
        peers::GuildSessionHome::Install(game, o);
    }
};

TEST_F(GuildDissolveRoad, TheChiefsDissolveIsAnsweredAndTheGuildIsGone) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_dissolve.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;

    // The chief's leave is a dissolve, asked twice; nothing goes out before the second yes.
    EXPECT_NE(Node(screens[0], "ToolDialogTip").find("确定要退出帮会吗？"), std::string::npos) << screens[0];
    EXPECT_NE(Node(screens[1], "ToolDialogTip").find("确定要解散帮会吗？"), std::string::npos) << screens[1];
    int dissolves = 0;
    for (const auto& f : game.Received()) dissolves += f.id == kDeleteGuild;
    EXPECT_EQ(dissolves, 1) << err;
    // The server's answer: the game says the guild is dissolved and the head title of the chief
    // of 龙门 is gone.
    EXPECT_NE(screens[1].find("<龙门>帮主"), std::string::npos) << screens[1];
    EXPECT_NE(Node(screens[2], "ToolPopTip").find("帮会已解散"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("<龙门>帮主"), std::string::npos) << screens[2];
    // The server keeps the dissolve: the guild list the client asks for next is the guilds on offer
    // to a role without a guild.
    int lists = 0;
    for (const auto& f : game.Received()) lists += f.id == peers::GuildSessionHome::kGetGuildList;
    EXPECT_GE(lists, 1) << err;
    EXPECT_NE(Node(screens[2], "Pad_Clan").find("帮会1"), std::string::npos) << screens[2];
    // Opened again, the guild information says there is no guild: the panel shows the guilds on
    // offer, not the home of 龙门.
    int infos = 0;
    for (const auto& f : game.Received()) infos += f.id == peers::GuildSessionHome::kGetInfo;
    EXPECT_GE(infos, 2) << err;
    const std::string again = Node(screens[3], "Pad_Clan");
    EXPECT_NE(again.find("帮会1"), std::string::npos) << screens[3];
    EXPECT_EQ(again.find("龙门"), std::string::npos) << again;
}

}  // namespace
