// The built game_client into map 1 of the demo world against the login service and the game
// server's world session: the other player and the monster of the surroundings are spawned as
// world objects, registered and listed in the world section of the dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat_drop.pb.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quoted;
using e2e::ReadFile;

class WorldObjects : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }

    int Run(const std::string& script, std::string* out, std::string* err) {
        return RunClient(script, out, err, "--log-level debug");
    }
};

TEST_F(WorldObjects, SurroundingsOfTheMapStandInTheWorldSection) {
    std::string out, err;
    ASSERT_EQ(Run("world_objects.txt", &out, &err), 0) << err << "\n" << out;
    const size_t at = out.find("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at, out.find("=== end ===", at) - at);

    // The other player: its body of career 1 loaded and shown at its place (map units / 25);
    // its state graph runs without an animator, so it stands idle.
    const std::regex player(R"(object p_2002 player state Idle at 38\.00,42\.00 model shown)");
    EXPECT_TRUE(std::regex_search(screen, player)) << screen;
    // The monster of the surroundings is registered at its place as well.
    // Shown again by the server (a refreshed record): still one object.
    const std::regex again("object p_2002 ");
    EXPECT_EQ(std::distance(std::sregex_iterator(screen.begin(), screen.end(), again), std::sregex_iterator()), 1)
        << screen;
    // The player that came into view afterwards stands at its own place.
    const std::regex newcomer(R"(object p_2003 player state \w+ at 10\.00,10\.00)");
    EXPECT_TRUE(std::regex_search(screen, newcomer)) << screen;
    const std::regex monster(R"(object m_1001 monster state \w+ at 44\.00,40\.00 model \w+)");
    EXPECT_TRUE(std::regex_search(screen, monster)) << screen;
    // The map's NPC near the player stands at its table place (map units / 25) with its model;
    // the portal row of the same map is not an NPC kind that is placed.
    const std::regex npc(R"(object 1001 npc state \w+ at 40\.00,28\.00 model shown)");
    EXPECT_TRUE(std::regex_search(screen, npc)) << screen;
    EXPECT_EQ(screen.find("object 1002 "), std::string::npos) << screen;
}

// The server reports the main player's death (killed by a scene monster): the registry takes
// the role's hit points and the player plays its death.
class PlayerDeath : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) {
            Com::Message::S_PLAYER_DEAD dead;
            dead.set_figherid(peers::LoginSession::kFighterId);
            dead.set_scenemonsterid(1001);
            s.SendMessage(3019, dead);
        });
    }
};

TEST_F(PlayerDeath, TheServersDeathReportReachesTheRegistryAndThePlayer) {
    std::string out, err;
    ASSERT_EQ(RunClient("player_death.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const size_t at = out.find("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at, out.find("=== end ===", at) - at);
    EXPECT_NE(screen.find("hp f_9001 0/"), std::string::npos) << screen;
    EXPECT_EQ(err.find("S_PLAYER_DEAD: nothing handles it yet"), std::string::npos) << err;
}

}  // namespace
