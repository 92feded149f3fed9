// The built game_client with a level-50 role against the login service (with its chat check),
// the world and the relation stand-ins: on the social panel's recent list a tap on 路人甲 opens
// the private chat; "你好" sent there is judged by the check as a channel-99 line to the friend's
// account, then leaves on the game socket as one C_RELATION_CHAT frame; the server's copy shows
// on the right and is kept in the record file 9001_2002.dat; a line the check refuses never
// leaves, shows as the player's own, and brings the refusal tip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::WireFrames;

using peers::SocialSession;

constexpr int64_t kNowMs = 1767225600000LL;
constexpr const char* kCheckKey = "e2e-chat-check-key-28chars!!";

class SocialPrivateChat : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        record = SocialSession::Install(game, [] { return kNowMs; });
        login->SetChatCheck(kCheckKey, {"坏话"});
    }
    std::shared_ptr<SocialSession::Record> record;
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(SocialPrivateChat, ALineToTheFriendIsCheckedSentEchoedAndKeptAndARefusedOneStaysHome) {
    std::string out, err;
    const std::string extra = "--setting \"ChatCheck_url=" + login->Url("/") + "\" --setting \"ChatCheck_key=" + kCheckKey + "\"";
    ASSERT_EQ(RunClient("social_private_chat.txt", &out, &err, extra), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // Two check requests, both private lines to the friend's account.
    std::vector<peers::LoginServiceStandIn::Request> checks;
    for (const auto& r : login->Requests())
        if (r.path == "/checkChatV2.php") checks.push_back(r);
    ASSERT_EQ(checks.size(), 2u) << err;
    for (const auto& c : checks) {
        EXPECT_EQ(c.Field("channel"), "99");
        EXPECT_EQ(c.Field("to_username"), SocialSession::kFriendAccount);
    }

    // Exactly one C_RELATION_CHAT, byte for byte: the refused line never left.
    const std::vector<std::vector<uint8_t>> frames = WireFrames(game.RawReceived(), SocialSession::kChat);
    ASSERT_EQ(frames.size(), 1u);
    const std::vector<uint8_t> expected = {0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x22, 0x08, 0x0A, 0x1A,
                                           0xE4, 0xBD, 0xA0, 0x06, 0xA5, 0xBD, 0x10, 0xD2, 0x0F};
    EXPECT_EQ(frames[0], expected);

    // The server's copy on the right of the chat view.
    const size_t right = screens[0].find("RContentlab/");
    ASSERT_NE(right, std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("- label", right), screens[0].find("- label \"你好\"", right)) << screens[0];
    // The refused line shows as the player's own, with the tip.
    EXPECT_TRUE(Has(screens[1], "坏话连篇")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "发言内容含有违规信息")) << screens[1];

    // The conversation's record file holds the line (ciphered: it exists and is not empty).
    const std::filesystem::path file = tmp / "data" / "assetbundles_android" / "9001_2002.dat";
    ASSERT_TRUE(std::filesystem::exists(file)) << err;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_FALSE(Has(e2e::ReadFile(file), "你好")) << "the record is not kept in clear";
}

// The private chat's emoji picker: the tab of set 2 fills the grid with that set's emoji only
// (the demo table's set 2 holds emoji 2; set 1 holds 1 and 4 on).
TEST_F(SocialPrivateChat, TheEmojiPickersSetTabFillsTheGrid) {
    std::string out, err;
    ASSERT_EQ(RunClient("social_private_emoji.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string& screen = screens[0];
    const size_t grid = screen.find("EmojiGrid/");
    ASSERT_NE(grid, std::string::npos) << screen;
    const std::string cells = screen.substr(grid);
    EXPECT_TRUE(Has(cells, "f002/")) << screen;
    EXPECT_FALSE(Has(cells, "f004/")) << "set 1's emoji are not shown\n" << screen;
    // The tapped tab is the one switched on.
    const size_t tab = screen.find("- sprite \"suit2\"");
    ASSERT_NE(tab, std::string::npos) << screen;
    EXPECT_EQ(screen.find("- toggle", tab), screen.find("- toggle on", tab)) << screen;
}

}  // namespace
