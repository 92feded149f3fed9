// The built game_client with a level-50 role against the login, world and chat stand-ins: the
// chat panel's buttons as the template ships them. The function panel's horn button opens the
// horn composer, its broadcast button the broadcast panel under its title, and the title bar's
// photo button sends one photo-data request on the game socket; the input bar's emoticon button
// clicks and opens the main screen's picker; a locked horn style's lock tells its VIP level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kButtonsNowMs = 1767225600000LL;
constexpr uint32_t kAskPhotoInfo = 3102;

// The trimmed line right after the first line that ends with the object's name.
std::string LineAfter(const std::string& screen, const std::string& object) {
    const size_t at = screen.find(object + "\n");
    if (at == std::string::npos) return "(no " + object + ")";
    const size_t from = at + object.size() + 1;
    const size_t to = screen.find('\n', from);
    std::string line = screen.substr(from, to == std::string::npos ? std::string::npos : to - from);
    line.erase(0, line.find_first_not_of(' '));
    return line;
}

class ChatButtonsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kButtonsNowMs;
        peers::LoginSession::Install(game, [] { return kButtonsNowMs; }, role);
        peers::WorldSession::Install(game);
        peers::SocialSessionChat::Install(game);
    }
};

TEST_F(ChatButtonsRoad, TheHornBroadcastAndPhotoButtonsReachTheirViewsAndTheServer) {
    std::string out, err;
    ASSERT_EQ(RunClient("chat_buttons.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The dump lists shown objects only, each under its parent with its widgets on the next lines.
    const size_t views = screens[0].find("Views/\n");
    ASSERT_NE(views, std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("  Horn/\n", views), std::string::npos) << "the horn composer shows";
    EXPECT_EQ(screens[0].find("BroadCastPanel/"), std::string::npos) << "not before its button";
    EXPECT_EQ(LineAfter(screens[1], "BroadCastTitle/"), "- label \"广播\"") << screens[1];
    // The function panel's emoji cells draw their own sprites from the emoji atlas.
    EXPECT_NE(screens[0].find("sprite \"f001\" atlas=emotion_atlas"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("sprite \"f031\" atlas=emotion_atlas"), std::string::npos) << screens[0];
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), kAskPhotoInfo).size(), 1u);
}

// The input bar's emoticon button runs the main screen's emoticon shortcut: the click sound plays
// and the emoticon picker opens.
TEST_F(ChatButtonsRoad, TheEmoticonButtonClicksAndOpensThePicker) {
    std::string out, err;
    ASSERT_EQ(RunClient("chat_emoticon.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("EmoticonItem(Clone)/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("audio \"onbuttonclick\" playing"), std::string::npos) << screens[0];
}

// The chat opened by a finger on the main screen's chat box, closed by its close button and opened
// again: the emoji atlas is loaded once (the log holds no "is already loaded" line), and the emoji
// page of the reopened panel still draws its first cell from it.
TEST_F(ChatButtonsRoad, TheChatOpenedAgainLoadsTheEmojiAtlasOnce) {
    std::string out, err;
    ASSERT_EQ(RunClient("chat_reopen.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_EQ(err.find("is already loaded"), std::string::npos) << err;
    const std::string emoji = e2e::Node(screens[0], "EmojiPage");
    ASSERT_FALSE(emoji.empty()) << screens[0];
    EXPECT_TRUE(e2e::DrawsFrom(e2e::Node(emoji, "f001"), "f001", "emotion_atlas")) << emoji;
}

// The horn composer lists the two styles of the chat notices, the second for VIP 5: a finger on
// its lock shows the level it needs as a middle message, and the free style stays chosen.
TEST_F(ChatButtonsRoad, AFingerOnALockedHornStyleTellsTheVipLevelItNeeds) {
    std::string out, err;
    ASSERT_EQ(RunClient("chat_horn_lock.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string grid = e2e::Node(screens[0], "RightGrid");
    ASSERT_FALSE(grid.empty()) << screens[0];
    const std::string free = e2e::Node(grid, "0"), locked = e2e::Node(grid, "1");
    ASSERT_FALSE(locked.empty()) << grid;
    EXPECT_NE(locked.find(" lock/"), std::string::npos) << "the VIP-5 style is locked: " << locked;
    EXPECT_EQ(free.find(" lock/"), std::string::npos) << free;
    EXPECT_NE(free.find("toggle on"), std::string::npos) << free;
    EXPECT_NE(locked.find("toggle off"), std::string::npos) << locked;
    EXPECT_NE(screens[0].find("VIP5才能使用"), std::string::npos) << screens[0];
}

// The horn composer's emoticon button opens the chat panel's picker for the horn: the picked
// emoticon's code goes into the horn's line and the chat line stays without it; opened again from
// the chat bar, the picker writes into the chat line once more.
TEST_F(ChatButtonsRoad, AnEmoticonPickedForTheHornGoesIntoTheHornsLine) {
    std::string out, err;
    ASSERT_EQ(RunClient("chat_horn_emoji.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    auto horn = [](const std::string& screen) { return e2e::Node(e2e::Node(screen, "Horn"), "Input"); };
    auto chat = [](const std::string& screen) { return e2e::Node(e2e::Node(screen, "InputScrollView"), "Input"); };
    ASSERT_FALSE(horn(screens[0]).empty()) << screens[0];
    EXPECT_NE(horn(screens[0]).find("input \"@ef001\""), std::string::npos) << horn(screens[0]);
    EXPECT_EQ(chat(screens[0]).find("@ef001"), std::string::npos) << chat(screens[0]);
    EXPECT_NE(chat(screens[1]).find("@ef004"), std::string::npos) << screens[1];
    EXPECT_EQ(horn(screens[1]).find("@ef004"), std::string::npos) << horn(screens[1]);
}

}  // namespace
