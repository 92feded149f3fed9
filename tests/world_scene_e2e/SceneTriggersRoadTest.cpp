// The built game_client in the first demo map on its virtual clock, against the login service
// and the game server's demo-world session on loopback: the map scene's trigger volumes act as
// the main player walks through them, read from the screen dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

class SceneTriggersRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
    }
};

TEST_F(SceneTriggersRoad, TheFountainAndThePavilionActAsThePlayerWalksThrough) {
    std::string out, err;
    ASSERT_EQ(RunClient("scene_triggers.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    auto has = [&](size_t i, const std::string& text) { return screens[i].find(text) != std::string::npos; };
    const std::string quiet = "FountainSound/\n      - sound trigger \"fountain\" quiet";
    const std::string playing = "FountainSound/\n      - sound trigger \"fountain\" playing";
    const std::string jetOn = "FountainJet/\n      - switch particle on\n";
    const std::string spray = "Spray/\n        - particles playing count=";
    const std::string roofShown = "Pavilion/\n      - view volume objects 0/1 hidden, renderers 0/1 off";
    const std::string roofHidden = "Pavilion/\n      - view volume objects 1/1 hidden, renderers 1/1 off";

    // At the spawn point the map scene carries its volumes and the jet's switches, all at rest.
    EXPECT_TRUE(has(0, "player f_9001 at 40.00,40.00")) << screens[0];
    for (const std::string& text : {quiet, jetOn, roofShown}) EXPECT_TRUE(has(0, text)) << text << "\n" << screens[0];
    EXPECT_FALSE(has(0, "Spray/")) << screens[0];
    EXPECT_FALSE(has(0, "audio \"fountain\"")) << screens[0];

    // Walked into the fountain's volume: its looping sound plays and the jet's spray is shown
    // and started by the switch the volume calls for the main player.
    EXPECT_TRUE(has(1, playing)) << screens[1];
    EXPECT_TRUE(has(1, "audio \"fountain\" playing loop")) << screens[1];
    EXPECT_TRUE(has(1, spray)) << screens[1];
    EXPECT_TRUE(has(1, "- switch particle off")) << "the spray's own switch, for the exit\n" << screens[1];
    EXPECT_TRUE(has(1, roofShown)) << screens[1];

    // Walked on under the pavilion: the fountain is quiet, the spray stopped and hidden 1.5 s
    // after the player left, and the pavilion's roof and eaves are hidden.
    EXPECT_TRUE(has(2, quiet)) << screens[2];
    EXPECT_FALSE(has(2, "audio \"fountain\"")) << screens[2];
    EXPECT_FALSE(has(2, "Spray/")) << screens[2];
    EXPECT_TRUE(has(2, roofHidden)) << screens[2];
    EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
}

}  // namespace
