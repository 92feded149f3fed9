// The built game_client on map 1, steered by scripted touches on its virtual clock, against the
// login service and the game server's demo-world session on loopback: the joystick walks the
// player, a tap on the ground walks it along a searched path, and the drops of the monster the
// first move killed are picked, granted and gone; the tail level the server synchronises shows
// on the player. Each step read from the screen dump and
// from what the stand-in received.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quoted;
using e2e::ReadFile;

class PlayerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        record = peers::WorldSession::Install(game);
    }

    int Run(const std::string& script, std::string* out, std::string* err) {
        return RunClient(script, out, err, "--log-level debug");
    }

    std::shared_ptr<peers::WorldSession::Record> record;
};

std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

// The player's line of a screen: "player <id> at X,Z (PX,PY) state <name> ...".
struct PlayerLine {
    bool found = false;
    float x = 0, z = 0;
    std::string state;
};
PlayerLine Player(const std::string& screen) {
    static const std::regex re(R"(player (\S+) at (-?[0-9.]+),(-?[0-9.]+) \((-?\d+),(-?\d+)\) state (\w+))");
    std::smatch m;
    PlayerLine p;
    if (!std::regex_search(screen, m, re)) return p;
    p.found = true;
    p.x = std::stof(m[2]);
    p.z = std::stof(m[3]);
    p.state = m[6];
    return p;
}

TEST_F(PlayerRoad, JoystickAndGroundTapWalkThePlayerAndItsDropsArePicked) {
    std::string out, err;
    ASSERT_EQ(Run("player_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;
    auto has = [&](size_t i, const std::string& text) { return screens[i].find(text) != std::string::npos; };

    // On the map: the player stands at the spawn point, the joystick idle.
    const PlayerLine start = Player(screens[0]);
    ASSERT_TRUE(start.found) << screens[0] << err;
    EXPECT_EQ(start.state, "idle") << screens[0];
    EXPECT_TRUE(has(0, "joystick idle")) << screens[0];
    // The server's tail level (role property 36) put that level's tail on the player's model.
    EXPECT_TRUE(has(0, "tail shown")) << screens[0];

    // The joystick held up: the player runs away from its spawn point.
    const PlayerLine held = Player(screens[1]);
    ASSERT_TRUE(held.found) << screens[1];
    EXPECT_TRUE(has(1, "joystick moving")) << screens[1];
    EXPECT_EQ(held.state, "run") << screens[1];
    EXPECT_GT(std::abs(held.x - start.x) + std::abs(held.z - start.z), 1.0f) << screens[1] << err;

    // Released: the move ends, the player stands.
    const PlayerLine released = Player(screens[2]);
    EXPECT_TRUE(has(2, "joystick idle")) << screens[2];
    EXPECT_EQ(released.state, "idle") << screens[2];

    // The ground tap: the player walked on from where the joystick left it.
    const PlayerLine tapped = Player(screens[4]);
    EXPECT_TRUE(has(3, "ground taps 1")) << screens[3] << err;
    EXPECT_GT(std::abs(tapped.x - released.x) + std::abs(tapped.z - released.z), 0.5f) << screens[4];

    // The stand-in saw the moves: joystick path points, the end of the move, position reports,
    // and the searched path of the tap (more than one point).
    ASSERT_FALSE(record->paths.empty()) << err;
    EXPECT_FALSE(record->positions.empty()) << err;
    bool longPath = false;
    for (const auto& p : record->paths) longPath = longPath || p.size() >= 4;
    EXPECT_TRUE(longPath) << "the tap's path";

    // The monster killed by the first move dropped two things: both asked for, granted, gone.
    EXPECT_TRUE(record->dropped);
    EXPECT_EQ(record->picked.size(), 2u) << err;
    EXPECT_TRUE(has(5, "drops 0")) << screens[5];
}

}  // namespace
