// The built game_client with a level-50 guild member against the login service (with its chat
// check), the world and the chat stand-ins: another player's kingdom horn, passed on by the
// server, shows over the screen and a finger on its close button puts it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::SocialSessionChat;

constexpr int64_t kHornNowMs = 1767225600000LL;
constexpr const char* kHornCheckKey = "e2e-chat-check-key-28chars!!";

class HornRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kHornNowMs;
        role.guildId = 7;
        role.guildName = "龙门";
        peers::LoginSession::Install(game, [] { return kHornNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSessionChat::Install(game);
        login->SetChatCheck(kHornCheckKey, {});
    }
};

TEST_F(HornRoad, AnotherPlayersHornShowsWithItsSenderAndTheCloseButtonPutsItAway) {
    std::string out, err;
    const std::string extra =
        "--setting \"ChatCheck_url=" + login->Url("/") + "\" --setting \"ChatCheck_key=" + kHornCheckKey + "\"";
    ASSERT_EQ(RunClient("chat_horn.txt", &out, &err, extra), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // Style 101 of the chat notices: its frame, the sender, the text and its ten seconds counting.
    const std::string horn = Node(screens[0], "ToolKingdomHorn");
    ASSERT_FALSE(horn.empty()) << screens[0];
    EXPECT_NE(Node(horn, "Sender").find(SocialSessionChat::kFriendName), std::string::npos) << horn;
    EXPECT_NE(Node(horn, "Content").find(SocialSessionChat::kHornText), std::string::npos) << horn;
    EXPECT_NE(Node(horn, "FrameSp").find("horn_orn_101"), std::string::npos) << horn;
    EXPECT_NE(Node(horn, "Duration").find("\"10\""), std::string::npos) << horn;
    EXPECT_TRUE(Node(screens[1], "ToolKingdomHorn").empty()) << screens[1];
}

}  // namespace
