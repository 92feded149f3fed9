// The built game_client in the first demo map: the projected shadow the map's scene carries
// renders its hidden camera into its shadow texture every second frame.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

class ProjectedShadow : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
    }
};

// The shadow camera's render count in a screen, -1 without a shadow drawn into its texture.
int Renders(const std::string& screen) {
    static const std::regex re("projected shadow SpawnShadow texture renders ([0-9]+)");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stoi(m[1]) : -1;
}

TEST_F(ProjectedShadow, TheMapsShadowRendersEverySecondFrame) {
    std::string out, err;
    ASSERT_EQ(RunClient("shadow.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const int first = Renders(screens[0]), later = Renders(screens[1]);
    ASSERT_GT(first, 0) << screens[0] << err;
    EXPECT_EQ(later - first, 5) << "ten frames later\n" << screens[1];
    // The projector's material projects the shadow texture onto the ground.
    EXPECT_TRUE(std::regex_search(screens[1], std::regex("projected shadow SpawnShadow texture renders [0-9]+ on proj_shadow")))
        << screens[1];
}

}  // namespace
