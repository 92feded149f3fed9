// The built game_client on map 1 against the login and world sessions: photo mode opened by its
// opener; the capture button plays the shutter sound and, once the screen was read, shows the
// picture without the frame decoration and with the close button back; the save button writes the
// picture as a PNG of the screen's size under the data folder's Pictures and shows the save
// notice, which goes after a second; the back button returns to the live view. Opened by the main
// screen's photo button, the own toggle hides the player's name and the close button brings it back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "engine/asset/ImageCodec.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;
using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;

class PhotoRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
    }
};

}  // namespace

TEST_F(PhotoRoad, APictureIsTakenShownAndSavedWithItsNotice) {
    std::string out, err;
    ASSERT_EQ(RunClient("photo.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;

    const std::string live = Node(screens[0], "Pad_Photograph");
    ASSERT_FALSE(live.empty()) << screens[0];
    EXPECT_FALSE(Node(live, "decorate").empty()) << live;
    EXPECT_TRUE(Node(live, "photo").empty()) << live;

    // The tap: the close button hidden while the screen is read; the shutter sound plays.
    EXPECT_TRUE(Node(Node(screens[1], "Pad_Photograph"), "closeBtn").empty()) << screens[1];
    EXPECT_TRUE(screens[1].find("audio \"paizhao\" playing") != std::string::npos ||
                screens[2].find("audio \"paizhao\" playing") != std::string::npos)
        << Node(screens[2], "AudioParent");
    // Read: the picture shows, the decoration is gone, the close button is back.
    const std::string taken = Node(screens[2], "Pad_Photograph");
    EXPECT_FALSE(Node(taken, "photo").empty()) << taken;
    EXPECT_TRUE(Node(taken, "decorate").empty()) << taken;
    EXPECT_FALSE(Node(taken, "closeBtn").empty()) << taken;

    // Saved: one PNG of the screen's size, and the notice.
    std::vector<fs::path> pictures;
    if (fs::is_directory(tmp / "data" / "Pictures"))
        for (const auto& e : fs::directory_iterator(tmp / "data" / "Pictures")) pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u) << err;
    const std::string name = pictures[0].filename().string();
    EXPECT_EQ(name.rfind("Screenshot_", 0), 0u) << name;
    EXPECT_EQ(pictures[0].extension(), ".png") << name;
    const std::string bytes = e2e::ReadFile(pictures[0]);
    std::string error;
    const auto image = engine::image::DecodePng(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 1280u);
    EXPECT_EQ(image->height, 720u);
    // The phone's media scanner was handed the storage root the picture folder lies in.
    EXPECT_NE(err.find("media scan: " + (tmp / "data").string() + "\n"), std::string::npos) << err;
    EXPECT_NE(Node(Node(screens[3], "Pad_Photograph"), "photoTips").find("变身阵容已保存"), std::string::npos)
        << screens[3];

    // Back to the live view: the notice is gone, the decoration back, the picture hidden.
    const std::string back = Node(screens[4], "Pad_Photograph");
    EXPECT_TRUE(Node(back, "photoTips").empty()) << back;
    EXPECT_FALSE(Node(back, "decorate").empty()) << back;
    EXPECT_TRUE(Node(back, "photo").empty()) << back;
}

// Opened by the main screen's photo button: the player's own name goes with the "ShowSelf" toggle
// and comes back when the close button leaves photo mode; the button asked for the photo titles.
TEST_F(PhotoRoad, TheOwnNameGoesWithItsToggleAndLeavingBringsItBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("photo_leave.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const auto ownName = [](const std::string& screen) { return Node(Node(screen, "Panel_HeadsDisplay"), "headtext 0"); };

    ASSERT_FALSE(Node(screens[0], "Pad_Photograph").empty()) << screens[0];
    EXPECT_NE(ownName(screens[0]).find("英雄"), std::string::npos) << screens[0];
    // "ShowSelf" off: the player's name plate is hidden with the player.
    EXPECT_TRUE(ownName(screens[1]).empty()) << screens[1];
    // Left by the close button: the panel is gone and the name is back.
    EXPECT_TRUE(Node(screens[2], "Pad_Photograph").empty()) << screens[2];
    EXPECT_NE(ownName(screens[2]).find("英雄"), std::string::npos) << screens[2];

    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    int asks = 0;
    for (const auto& f : game.Received())
        if (f.id == 3102) ++asks;  // C_ASK_PHOTO_INFO
    EXPECT_EQ(asks, 1) << err;
}
