// The built game_client with a level-50 role against the login service (with its chat check),
// the world and the chat stand-ins: "大家好" typed on the chat panel's world page is judged by
// the check as a channel-1 line, then leaves on the game socket as one C_SEND_CHAT frame; the
// server's copy shows on the right of the page and in the main strip; the same line sent at
// once again is refused with the cooldown tip and never leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/social.pb.h"

namespace {

using e2e::WireFrames;

using peers::SocialSessionChat;

constexpr int64_t kNowMs = 1767225600000LL;
constexpr const char* kCheckKey = "e2e-chat-check-key-28chars!!";

class ChatWorldRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSessionChat::Install(game);
        login->SetChatCheck(kCheckKey, {});
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(ChatWorldRoad, AWorldLineIsCheckedSentEchoedAndTheSecondWaitsForTheCooldown) {
    std::string out, err;
    const std::string extra = "--setting \"ChatCheck_url=" + login->Url("/") + "\" --setting \"ChatCheck_key=" + kCheckKey + "\"";
    ASSERT_EQ(RunClient("chat_world.txt", &out, &err, extra), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // One check request: channel 1, the text.
    std::vector<peers::LoginServiceStandIn::Request> checks;
    for (const auto& r : login->Requests())
        if (r.path == "/checkChatV2.php") checks.push_back(r);
    ASSERT_EQ(checks.size(), 1u) << err;
    EXPECT_EQ(checks[0].Field("channel"), "1");
    EXPECT_EQ(checks[0].Field("content").empty(), false);

    // Exactly one C_SEND_CHAT, byte for byte.
    const std::vector<std::vector<uint8_t>> frames = WireFrames(game.RawReceived(), SocialSessionChat::kSendChat);
    ASSERT_EQ(frames.size(), 1u);
    const std::vector<uint8_t> expected = {0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x1B, 0x59, 0x08, 0x5B, 0x12,
                                           0x09, 0xE5, 0x01, 0xA7, 0xE5, 0xAE, 0xB6, 0xE5, 0xA5, 0xBD};
    EXPECT_EQ(frames[0], expected);

    // The copy on the right of the world page and in the main strip.
    EXPECT_TRUE(Has(screens[0], "[2E5B90]大家好")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "Right/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "[198f4e]")) << screens[0];
    // The second send: the cooldown tip with the seconds left plus one.
    EXPECT_TRUE(Has(screens[1], "发言太快了，请")) << screens[1];
}

// An emoticon code in another player's world line: the main strip's row draws the emoticon's
// picture over it, as the chat page does, not the code.
TEST_F(ChatWorldRoad, TheMainStripDrawsAnEmoticonOfAWorldLine) {
    std::string out, err;
    const std::string extra = "--setting \"ChatCheck_url=" + login->Url("/") + "\" --setting \"ChatCheck_key=" + kCheckKey + "\"";
    ASSERT_EQ(RunClient("chat_strip_emoticon.txt", &out, &err, extra), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string& screen = screens[0];
    // The strip's rows: each row's subtree, by indentation, from the dump's tree.
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = screen.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(screen.substr(at, end - at));
    const auto indent = [](const std::string& l) { return l.find_first_not_of(' '); };
    bool drawn = false, rowFound = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!Has(lines[i], "template_mainchat(Clone)/")) continue;
        std::string row;
        for (size_t j = i + 1; j < lines.size() && indent(lines[j]) > indent(lines[i]); ++j) row += lines[j] + "\n";
        if (!Has(row, "有人组队吗")) continue;
        rowFound = true;
        drawn = Has(row, "(clone)emotion_sprite/") && Has(row, "sprite \"");
        EXPECT_FALSE(Has(row, "@ef001")) << "the code never shows as text\n" << row;
    }
    ASSERT_TRUE(rowFound) << screen;
    EXPECT_TRUE(drawn) << screen;
}

// An emoticon the player picks from the chat page's grid leaves with the four-character code the
// grid writes and the character typed after it, and the line comes back drawing the emoticon's
// own picture from the emoticon atlas.
class ChatEmoticonRoad : public ChatWorldRoad {
protected:
    void SetUp() override {
        e2e::ClientRunFixture<>::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kNowMs;
        role.memes = {{1, 0}};
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSessionChat::Install(game);
        login->SetChatCheck(kCheckKey, {});
    }
};

TEST_F(ChatEmoticonRoad, AnEmoticonPickedFromTheGridIsSentAndDrawn) {
    std::string out, err;
    const std::string extra = "--setting \"ChatCheck_url=" + login->Url("/") + "\" --setting \"ChatCheck_key=" + kCheckKey + "\"";
    ASSERT_EQ(RunClient("chat_emoticon_send.txt", &out, &err, extra), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    std::vector<std::string> sent;
    for (const auto& f : game.Received())
        if (f.id == SocialSessionChat::kSendChat) {
            Com::Message::C_SEND_CHAT req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            sent.push_back(req.content());
        }
    EXPECT_EQ(sent, std::vector<std::string>{"@ef001好"}) << "the code and the typed character both leave";
    const std::string page = e2e::Node(screens[0], "Pad_Chat");
    // The picture over the line's blanks, not the grid's cell of the same name.
    const std::string picture = e2e::Node(page, "(clone)emotion_sprite");
    EXPECT_TRUE(e2e::DrawsFrom(picture, "f001", "emotion_atlas")) << page;
    EXPECT_TRUE(Has(page, "好")) << page;
    EXPECT_FALSE(Has(page, "@ef001")) << "the code never shows as text\n" << page;
}

}  // namespace
