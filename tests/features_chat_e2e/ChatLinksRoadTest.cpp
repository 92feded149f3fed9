// The built game_client with a level-50 guild member against the login service (with its chat
// check), the world and the chat stand-ins: the links in chat lines, tapped. Another player's
// world line whose link would leave the instance shows its text plain and sends nothing; his
// guild line's walk link, the kind the client itself writes into a line, walks the player; a
// system notice's player link asks for that player's details.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/player.pb.h"

namespace {

using peers::SocialSessionChat;

constexpr int64_t kLinksNowMs = 1767225600000LL;
constexpr const char* kLinksCheckKey = "e2e-chat-check-key-28chars!!";
// The instance quit request a leave-instance link sends.
constexpr int32_t kQuitInstance = 2015;

class ChatLinksRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kLinksNowMs;
        role.guildId = 7;
        role.guildName = "龙门";
        peers::LoginSession::Install(game, [] { return kLinksNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSessionChat::Install(game);
        login->SetChatCheck(kLinksCheckKey, {});
    }
};

TEST_F(ChatLinksRoad, APlayersLineRunsOnlyTheLinkKindsTheClientWritesAndANoticeRunsItsLink) {
    std::string out, err;
    const std::string extra =
        "--setting \"ChatCheck_url=" + login->Url("/") + "\" --setting \"ChatCheck_key=" + kLinksCheckKey + "\"";
    ASSERT_EQ(RunClient("chat_links.txt", &out, &err, extra), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The world line: its text without the link's markup; tapped, nothing left for the server.
    const std::string world = e2e::Node(e2e::Node(screens[0], "Page1"), "LeftContent");
    EXPECT_NE(world.find("[2E5B90]离开副本"), std::string::npos) << world;
    EXPECT_EQ(world.find("url="), std::string::npos) << world;
    EXPECT_TRUE(e2e::WireFrames(game.RawReceived(), kQuitInstance).empty()) << e2e::Hex(game.RawReceived());

    // The guild line's walk link: the player runs to (45, 45).
    EXPECT_NE(screens[1].find("ai run crossmap > move 45.00,45.00"), std::string::npos) << screens[1];

    // The notice's player link asks for 路人甲's details.
    std::vector<Com::Message::C_SELECT_BASE_PLAYER> asks;
    for (const auto& f : game.Received())
        if (f.id == SocialSessionChat::kSelectBase)
            asks.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].playerid(), SocialSessionChat::kFriendId);
}

}  // namespace
