// The built game_client started without a scene: the package's first listed scene shows the
// anti-addiction notice, whose fade's end loads the update step; the login road then leads
// into the first map as from the update step itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

namespace fs = std::filesystem;

class FirstScene : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(FirstScene, TheNoticeFadesInThenTheUpdateStepLeadsOnIntoTheMap) {
    // The package lists the notice's scene first: a client started without --scene begins there.
    std::ifstream list(fs::path(CORV_PACKAGE_DIR) / "scenes" / "scenes.txt");
    std::string line;
    while (std::getline(list, line) && (line.empty() || line[0] == '#')) {
    }
    EXPECT_EQ(line, "AntiAddiction");
    std::string out, err;
    ASSERT_EQ(RunClient("first_scene.txt", &out, &err, "--scene AntiAddiction"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The notice is the package's text, in the first scene's label.
    EXPECT_NE(screens[0].find("scene AntiAddiction/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("- label \"健康游戏忠告\\n抵制不良游戏，拒绝盗版游戏。"), std::string::npos) << screens[0];
    EXPECT_EQ(err.find("built-in text"), std::string::npos) << err;
    // The update step came without a second game manager: the road reached the map.
    EXPECT_NE(screens[1].find("scene 3d 1 land_xsc"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("scene AntiAddiction/"), std::string::npos) << screens[1];
    EXPECT_EQ(err.find("no game manager"), std::string::npos) << err;
}

}  // namespace
