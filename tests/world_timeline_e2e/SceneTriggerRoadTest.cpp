// The built game_client on map 1 with a main task whose scene trigger stands on the map: the
// player walks into it, is walked on to the trigger's goal and its cutscene plays from the
// package; the cutscene's end clip gives the screen back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

class SceneTriggerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.mainTaskId = 90002;  // the demo trigger's mission range starts here
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::MapSession::Install(game);
    }
};

TEST_F(SceneTriggerRoad, WalkingIntoTheTriggerPlaysItsCutscene) {
    std::string out, err;
    ASSERT_EQ(RunClient("scene_trigger.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    auto has = [&](size_t i, const std::string& text) { return screens[i].find(text) != std::string::npos; };

    // Map 1 entered at mission 90002: the trigger of that mission stands on the map, nothing plays.
    EXPECT_TRUE(has(0, "scene triggers 1\n")) << screens[0];
    EXPECT_TRUE(has(0, "player f_9001 at 40.00,40.00")) << screens[0];
    EXPECT_FALSE(has(0, "timeline \"")) << screens[0];

    // The tap's walk reached the trigger's sphere (7.5 around (40, 52)); the trigger walked the
    // player on to 3.0 before its centre, on his side, and started the cutscene: the registry is
    // empty, the main screen hidden and ground taps off while it plays.
    EXPECT_TRUE(has(1, "timeline \"cutscene_gate\" playing")) << screens[1];
    EXPECT_TRUE(has(1, "clip=\"GuardAnimation/salute\"")) << screens[1];
    EXPECT_TRUE(has(1, "player f_9001 at 40.00,49.00")) << screens[1];
    EXPECT_FALSE(has(1, "scene triggers")) << screens[1];
    EXPECT_FALSE(has(1, "Pad_MainGUI/")) << screens[1];
    EXPECT_TRUE(has(1, "ground taps 1 (off)")) << screens[1];

    // Its end clip stopped it and gave the main screen and the taps back; the trigger is gone.
    EXPECT_FALSE(has(2, "timeline \"cutscene_gate\"")) << screens[2];
    EXPECT_TRUE(has(2, "Pad_MainGUI/\n      - panel depth=10 alpha=1.00")) << screens[2];
    EXPECT_FALSE(has(2, "ground taps 1 (off)")) << screens[2];
    EXPECT_FALSE(has(2, "scene triggers")) << screens[2];
}

}  // namespace
