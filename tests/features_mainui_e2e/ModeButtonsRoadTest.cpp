// The built game_client on map 1 against the demo world: the main screen's own buttons reach
// their methods. The PK button opens the PK-mode changer, the small function panel's photo
// button asks for the photo information, the feature notice panel stays open until its OK
// button closes it, and the diamond counter opens the mall through its link row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int32_t kAskPhotoInfo = 3102;

class ModeButtonsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }
};

TEST_F(ModeButtonsRoad, PkPhotoFeatureNoticeAndDiamondCounterButtons) {
    std::string out, err;
    ASSERT_EQ(RunClient("mode_buttons.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    EXPECT_NE(screens[0].find("ToolChangePk/"), std::string::npos) << screens[0];
    int photoAsks = 0;
    for (const auto& f : game.Received()) photoAsks += f.id == kAskPhotoInfo;
    EXPECT_EQ(photoAsks, 1);
    // The notice stays a second after opening, and its OK button closes it.
    EXPECT_NE(screens[1].find("功能预告"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[2].find("功能预告"), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find("Pad_ShoppingMall"), std::string::npos) << screens[3];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("not a registered method") != std::string::npos || line.find("no action for the keyword") != std::string::npos)
            ADD_FAILURE() << line;
}

}  // namespace
