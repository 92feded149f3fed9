// The built game_client on map 1 against the login and world sessions: photo mode opened by its
// opener; the capture button plays the shutter sound and, once the screen was read, shows the
// picture without the frame decoration and with the close button back; the save button writes the
// picture as a PNG of the screen's size under the data folder's Pictures and shows the save
// notice, which goes after a second; the back button returns to the live view.
#include <gtest/gtest.h>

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
    EXPECT_NE(Node(Node(screens[3], "Pad_Photograph"), "photoTips").find("变身阵容已保存"), std::string::npos)
        << screens[3];

    // Back to the live view: the notice is gone, the decoration back, the picture hidden.
    const std::string back = Node(screens[4], "Pad_Photograph");
    EXPECT_TRUE(Node(back, "photoTips").empty()) << back;
    EXPECT_FALSE(Node(back, "decorate").empty()) << back;
    EXPECT_TRUE(Node(back, "photo").empty()) << back;
}
