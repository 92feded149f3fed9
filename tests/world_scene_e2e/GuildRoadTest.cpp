// The built game_client into the demo world as a member of a guild: the large map panel's
// drop cells and its back-to-guild trip, against the login service and the game server's
// demo-world and guild-home sessions on loopback; each step read from the screen dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/instance.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;

class GuildRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::MapSession::Install(game);
        peers::GuildSession::Install(game);
    }
};

TEST_F(GuildRoad, DropCellsAndTheTripToTheGuildMap) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_road.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    auto has = [&](size_t i, const std::string& text) { return screens[i].find(text) != std::string::npos; };

    // The large map panel on map 1: its drop list ("1,1001,1;1,1002,1") fills the first two of
    // its cells with the items' icons; the other cells show their empty frame.
    EXPECT_TRUE(has(0, "mapPanel/")) << screens[0];
    const std::string cells = e2e::Node(screens[0], "ItemCont");
    EXPECT_NE(e2e::Node(cells, "item_0").find("sprite \"icon_1001\""), std::string::npos) << cells;
    EXPECT_NE(e2e::Node(cells, "item_1").find("sprite \"icon_1002\""), std::string::npos) << cells;
    const std::string empty = e2e::Node(cells, "item_2");
    EXPECT_NE(empty.find("sprite \"物品框\""), std::string::npos) << cells;
    EXPECT_EQ(empty.find("Icon/"), std::string::npos) << "an empty cell shows no icon\n" << cells;

    // The back-to-guild button closes the panels and starts the main screen's travel bar.
    EXPECT_TRUE(has(1, "LoadObj/\n        LoadSprite/\n          - sprite \"load\" atlas=Pad_MainGUI_Atlas fill=")) << screens[1];
    EXPECT_TRUE(has(1, "map 1 line 1")) << screens[1];

    // At the bar's end the guild instance is asked for; the server moves the player into the
    // guild map (an instance map: its own scene and grid, at the server's point).
    EXPECT_TRUE(has(2, "map 5 line 1 server map 5 copy")) << screens[2];
    EXPECT_TRUE(has(2, "scene 3d 5 land_ly")) << screens[2];
    EXPECT_TRUE(has(2, "grid block 1002 60x60 cells")) << screens[2];
    EXPECT_TRUE(has(2, "player f_9001 at 15.00,15.00 (375,375)")) << screens[2];

    // From the guild map (no ordinary map) the trip is refused with its hint, and nothing is sent.
    EXPECT_TRUE(has(3, "label \"此地图无法传送\"")) << screens[3];
    EXPECT_TRUE(has(3, "map 5 line 1")) << screens[3];

    int enters = 0;
    for (const Frame& f : game.Received()) {
        if (f.id != 3211) continue;
        Com::Message::C_ENTER_INSTANCE req;
        ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
        EXPECT_EQ(req.instanceid(), peers::GuildSession::kGuildInstanceId);
        EXPECT_EQ(req.npcid(), 0);
        ++enters;
    }
    EXPECT_EQ(enters, 1) << "one trip, the refused one sends nothing";
}

}  // namespace
