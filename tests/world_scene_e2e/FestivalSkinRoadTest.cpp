// The built game_client entering the first demo map while the server's clock is inside a row of
// the festival-skin table: the preloaded festival data names the map scene's skin, the skin model
// loads and its extra objects join the map. Outside every row the map stays undressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

// 2026-02-16, inside the third "chunjie" row; 2026-01-01, inside no row.
constexpr int64_t kFestivalMs = 1771200000000LL;
constexpr int64_t kPlainMs = 1767225600000LL;

class FestivalSkinRoad : public e2e::ClientRunFixture<> {
protected:
    void Start(int64_t nowMs) {
        peers::LoginSession::RoleExtras role;
        role.serverTimeMs = nowMs;
        peers::LoginSession::Install(game, [nowMs] { return nowMs; }, role);
        peers::MapSession::Install(game);
    }
    std::string FirstScreen() {
        std::string out, err;
        EXPECT_EQ(RunClient("festival_skin.txt", &out, &err), 0) << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
        return screens.empty() ? std::string() : screens[0];
    }
};

TEST_F(FestivalSkinRoad, TheSpringFestivalDressesTheFirstMap) {
    Start(kFestivalMs);
    const std::string screen = FirstScreen();
    ASSERT_NE(screen.find("scene 3d 1 land_xsc"), std::string::npos) << screen;
    // The skin's lanterns hang under the map scene's root (they leave with the map), lit.
    const size_t map = screen.find("scene land_xsc/\n  land_xsc/\n");
    ASSERT_NE(map, std::string::npos) << screen;
    const size_t nextScene = screen.find("\nscene ", map + 1);
    const size_t lanterns = screen.find("    ChunjieLanterns(Clone)/\n      Lantern_L/\n        - particles playing", map);
    ASSERT_NE(lanterns, std::string::npos) << screen;
    EXPECT_TRUE(nextScene == std::string::npos || lanterns < nextScene) << screen;
    EXPECT_NE(screen.find("      Lantern_R/\n        - particles playing", lanterns), std::string::npos) << screen;
}

TEST_F(FestivalSkinRoad, OutsideEveryFestivalTheMapStaysPlain) {
    Start(kPlainMs);
    const std::string screen = FirstScreen();
    ASSERT_NE(screen.find("scene 3d 1 land_xsc"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("ChunjieLanterns"), std::string::npos) << screen;
}

}  // namespace
