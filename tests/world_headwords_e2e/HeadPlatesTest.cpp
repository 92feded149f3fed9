// The built game_client on map 1 against the demo world: once the map is entered, the main
// player's head plate (the pool's first) shows its name and the remote player's plate its
// own, both in their colours; the main screen's mini map names the map and the player's place.
// A cloaked remote player's plate shows its name no more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class HeadPlates : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }
};

// The first label line under a dumped object of that name, empty without one.
std::string FirstLabelUnder(const std::string& screen, const std::string& object) {
    const size_t at = screen.find(object + "/\n");
    if (at == std::string::npos) return {};
    const size_t label = screen.find("- label \"", at);
    if (label == std::string::npos) return {};
    const size_t end = screen.find('\n', label);
    return screen.substr(label, end - label);
}

TEST_F(HeadPlates, PlayersShowTheirColouredNamesOverTheirHeads) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_plates.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string& s = screens[0];
    // The main player's model loads first and takes the pool's first plate, in its own colour.
    EXPECT_EQ(FirstLabelUnder(s, "headtext 0"), "- label \" [7CFC00]英雄[-]\"") << s;
    // The remote player beside it, in the colour of others.
    EXPECT_EQ(FirstLabelUnder(s, "headtext 1"), std::string("- label \" [FFFFFF]") + peers::WorldSession::kPlayer.name + "[-]\"") << s;
    // The main screen's mini map shows the map's name and the player's place.
    EXPECT_EQ(FirstLabelUnder(s, "mapName"), "- label \"新手村\"") << s;
    EXPECT_EQ(FirstLabelUnder(s, "mapPos"), "- label \"(40,40)\"") << s;
}

TEST_F(HeadPlates, ACloakedPlayersNamePlateIsHidden) {
    peers::SkillSession::Install(game);
    peers::FightSession::Options options;
    options.buffAfterReleases = 1;
    options.buffId = 3803;  // the demo's cloaking buff (type 59)
    options.buffTarget = peers::WorldSession::kPlayer.fighterId;
    peers::FightSession::Install(game, options);
    std::string out, err;
    ASSERT_EQ(RunClient("cloaked_plate.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string remote = std::string("[FFFFFF]") + peers::WorldSession::kPlayer.name + "[-]";
    EXPECT_NE(screens[0].find(remote), std::string::npos) << screens[0];
    // Cloaked: still in view, but its plate's name is gone; the main player's stays.
    EXPECT_NE(screens[1].find(std::string("object ") + peers::WorldSession::kPlayer.fighterId), std::string::npos)
        << screens[1];
    EXPECT_EQ(screens[1].find(remote), std::string::npos) << screens[1];
    EXPECT_EQ(FirstLabelUnder(screens[1], "headtext 0"), "- label \" [7CFC00]英雄[-]\"") << screens[1];
}

}  // namespace
