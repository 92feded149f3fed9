// The built game_client on map 1, steered by scripted touches on its virtual clock, against the
// login service and the game server's demo-world session on loopback: the joystick walks the
// player, a tap on the ground walks it along a searched path, and the drops of the monster the
// first move killed are picked, granted and gone; the tail level the server synchronises shows
// on the player. Each step read from the screen dump and
// from what the stand-in received. Then with a full task track, with and without a monster in
// view: a ground tap whose way passes a sleeper on his bed walks the player to the point and
// stands it there (no running in place), and the joystick pressed at its centre, under the
// track's rows, walks the player more than a unit within a second. And what fingers and keys
// must not do: walk the player after a joystick pull or a camera drag, run into a wall for
// ever, open test panels in a player's run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionFreight.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/PrestigeSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/TaskSession.h"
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
    ASSERT_GE(screens.size(), 7u) << out;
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

    // Standing, the player picks the drops up: the money flies to it under its green name.
    EXPECT_TRUE(has(3, "label \"[00ff00]银两\"")) << screens[3];

    // The ground tap: the player walked on from where the joystick left it.
    const PlayerLine tapped = Player(screens[5]);
    EXPECT_TRUE(has(4, "ground taps 1")) << screens[4] << err;
    EXPECT_GT(std::abs(tapped.x - released.x) + std::abs(tapped.z - released.z), 0.5f) << screens[5];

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
    EXPECT_TRUE(has(6, "drops 0")) << screens[6];
    // While they lay on the ground both had their model, name and hidden trail.
    bool landed = false;
    for (const std::string& sc : screens)
        landed = landed || (sc.find("drop d_1 item 0 at") != std::string::npos &&
                            sc.find("drop d_2 item 1001 at") != std::string::npos &&
                            sc.find("named trail") != std::string::npos);
    EXPECT_TRUE(landed) << out;
}

class MovementRoad : public e2e::ClientRunFixture<::testing::TestWithParam<bool>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The role has had the bag guide of the main task 90010 already: its mask would take
        // every touch.
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        // A guild member with a freight, the role session's own tasks: more rows than the
        // track's clip shows.
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::GuildSession::Install(game);
        peers::GuildSessionFreight::Install(game);
        peers::RoleSession::Install(game, game.Clock());
        if (GetParam())
            peers::WorldSession::Install(game);  // the monster m_1001 at 44,40 and two players
        else
            peers::MapSession::Install(game);
        peers::TaskSession::Install(game);
        peers::PrestigeSession::Install(game);  // the two sleepers at 38,42 and 42,42
    }
};

float Distance(const PlayerLine& a, float x, float z) { return std::hypot(a.x - x, a.z - z); }

TEST_P(MovementRoad, AGroundTapArrivesAndTheJoystickWalksUnderTheTrack) {
    std::string out, err;
    ASSERT_EQ(RunClient("movement_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;
    const PlayerLine start = Player(screens[0]);
    ASSERT_TRUE(start.found) << screens[0] << err;
    EXPECT_EQ(start.state, "idle") << screens[0];
    EXPECT_EQ(screens[0].find("m_1001") != std::string::npos, GetParam()) << screens[0];
    // The track is full: its clip, which ends above the joystick, shows two rows and more (the
    // others wait below the clip for a drag).
    size_t rows = 0;
    for (size_t at = screens[0].find("BranchStoryList/"); at != std::string::npos;
         at = screens[0].find(" mission/\n", at + 1))
        ++rows;
    EXPECT_GE(rows, 2u) << screens[0];

    // The tap: the auto-play walks to the point under the finger, past the sleeper at 42,42.
    static const std::regex moveRe(R"(- ai run move (-?[0-9.]+),(-?[0-9.]+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(screens[1], m, moveRe)) << screens[1];
    const float tx = std::stof(m[1]), tz = std::stof(m[2]);
    EXPECT_GT(Distance(start, tx, tz), 4.0f) << screens[1];
    // Five seconds on: there and standing; a second later still there.
    const PlayerLine arrived = Player(screens[2]), later = Player(screens[3]);
    EXPECT_EQ(arrived.state, "idle") << screens[2];
    EXPECT_LT(Distance(arrived, tx, tz), 0.2f) << screens[2];
    EXPECT_EQ(later.state, "idle") << screens[3];
    EXPECT_LT(Distance(later, arrived.x, arrived.z), 0.01f) << screens[3];

    // The joystick pressed at its centre and pushed up: held, the player runs, more than a
    // unit from where it stood within the second.
    const PlayerLine held = Player(screens[4]);
    EXPECT_NE(screens[4].find("joystick moving"), std::string::npos) << screens[4];
    EXPECT_EQ(held.state, "run") << screens[4];
    EXPECT_GT(Distance(held, later.x, later.z), 1.0f) << screens[4] << err;
    // Let go: it stands.
    const PlayerLine released = Player(screens[5]);
    EXPECT_NE(screens[5].find("joystick idle"), std::string::npos) << screens[5];
    EXPECT_EQ(released.state, "idle") << screens[5];
}

// The start scene asks for the auto-run driver; switched on by the script, it closes the open
// panels and presses the track's main task, each after the command delay: the main task's act
// runs.
class AutoGameRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::RoleSession::Install(game, game.Clock());
        peers::WorldSession::Install(game);
        peers::TaskSession::Install(game);
    }
};

TEST_F(AutoGameRoad, TheDriverPressesTheMainTaskAfterItsDelay) {
    std::string out, err;
    ASSERT_EQ(RunClient("autogame_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(screens[0].find("- auto-run off, 0 queued"), std::string::npos) << screens[0];
    // A second in: the panel close and the main task wait their turn.
    EXPECT_NE(screens[1].find("- auto-run on, 2 queued"), std::string::npos) << screens[1];
    // Five seconds in: both ran.
    EXPECT_NE(screens[2].find("- auto-run on, 0 queued"), std::string::npos) << screens[2];
    // The main task's act runs: the wolf king's kill on this map.
    EXPECT_NE(screens[2].find("- ai run domission 90010"), std::string::npos) << screens[2];
}

INSTANTIATE_TEST_SUITE_P(MonsterInView, MovementRoad, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Monster" : "NoMonster"; });

// The demo world of the movement roads, steered by fingers and keys: a joystick let go away
// from its ring and a camera drag leave the player where it stood (only a tap in place walks
// it); a ground tap into the east wall ends with the player standing where the wall stops it;
// the desktop keys do nothing in a player's run and open their panels with --debug-keys (Q, F,
// L, F1; O and the marquee's keys are told in their folders' tests).

// What the auto-play line says after "ai ": "run move X,Z stacked 0", "stop idle stacked 0".
std::string Ai(const std::string& screen) {
    const size_t at = screen.find("  - ai ");
    return at == std::string::npos ? std::string() : screen.substr(at + 7, screen.find('\n', at) - at - 7);
}

// The camera line's yaw: "camera state 1 distance 12.00 tilt 35.00 yaw 0.50".
std::string Yaw(const std::string& screen) {
    static const std::regex re(R"(camera state \d+ distance \S+ tilt \S+ yaw (-?[0-9.]+))");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::string(m[1]) : std::string();
}

float Apart(const PlayerLine& a, const PlayerLine& b) { return Distance(a, b.x, b.z); }

// The movement roads' world with the monster in view. The role has had the bag guide of the
// main task, whose mask would take every finger.
class WorldInputRoad : public e2e::ClientRunFixture<> {
protected:
    static constexpr const char* kGuideSeen = R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
    void SetUp() override {
        ClientRunFixture::SetUp();
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << kGuideSeen;
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::GuildSession::Install(game);
        peers::GuildSessionFreight::Install(game);
        peers::RoleSession::Install(game, game.Clock());
        peers::WorldSession::Install(game);
        peers::TaskSession::Install(game);
        peers::PrestigeSession::Install(game);
    }
    std::vector<std::string> Run(const std::string& script, const std::string& extra = {}) {
        std::string out;
        EXPECT_EQ(RunClient(script, &out, &err, extra), 0) << err << "\n" << out;
        return e2e::Screens(out);
    }
    std::string err;
};

TEST_F(WorldInputRoad, AJoystickLetGoAndACameraDragLeaveThePlayerWhereItStood) {
    const auto screens = Run("drag_road.txt");
    ASSERT_GE(screens.size(), 6u) << err;
    const PlayerLine start = Player(screens[0]);
    ASSERT_TRUE(start.found) << screens[0];

    // Let go away from the ring: the joystick's run ends there, no walk starts.
    const PlayerLine released = Player(screens[1]), later = Player(screens[2]);
    EXPECT_NE(screens[1].find("joystick idle"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("ground taps 0"), std::string::npos) << screens[1];
    EXPECT_EQ(later.state, "idle") << screens[2];
    EXPECT_LT(Apart(later, released), 0.3f) << screens[2];
    EXPECT_EQ(Ai(screens[2]).rfind("stop", 0), 0u) << Ai(screens[2]);

    // The camera drag: the camera turned, the player stays.
    EXPECT_NE(Yaw(screens[4]), Yaw(screens[2])) << screens[4];
    const PlayerLine dragged = Player(screens[4]);
    EXPECT_NE(screens[4].find("ground taps 0"), std::string::npos) << screens[4];
    EXPECT_EQ(dragged.state, "idle") << screens[4];
    EXPECT_LT(Apart(dragged, later), 0.01f) << screens[4];

    // A tap in place still walks.
    const PlayerLine tapped = Player(screens[5]);
    EXPECT_NE(screens[5].find("ground taps 1"), std::string::npos) << screens[5] << err;
    EXPECT_GT(Apart(tapped, dragged), 0.5f) << screens[5];
}

TEST_F(WorldInputRoad, AGroundTapIntoTheWallEndsWithThePlayerStanding) {
    const auto screens = Run("wall_tap.txt");
    ASSERT_GE(screens.size(), 3u) << err;
    const PlayerLine atWall = Player(screens[0]);
    ASSERT_TRUE(atWall.found) << screens[0];
    // Three taps took the player to the east wall (cells from 79 on are the wall).
    EXPECT_GT(atWall.x, 77.5f) << screens[0];

    // The tap inside the wall walks to where the wall stops the way, not into the wall.
    static const std::regex moveRe(R"(run move (-?[0-9.]+),(-?[0-9.]+))");
    std::smatch m;
    const std::string ai = Ai(screens[1]);
    if (std::regex_search(ai, m, moveRe)) EXPECT_LT(std::stof(m[1]), 79.0f) << ai;
    // Six seconds on the walk is over: the auto-play stopped, the player stands.
    const PlayerLine after = Player(screens[2]);
    EXPECT_EQ(Ai(screens[2]).rfind("stop", 0), 0u) << Ai(screens[2]);
    EXPECT_EQ(after.state, "idle") << screens[2];
    EXPECT_LT(after.x, 79.0f) << screens[2];
}

// Two runs of the same keys, without and with --debug-keys.
TEST_F(WorldInputRoad, TheDesktopKeysActOnlyWithTheDevelopersSetting) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "--debug-keys" : "a player's run");
        // Each run on a data folder of its own: the login page of a second run would remember
        // the account.
        const std::filesystem::path data = tmp / (on ? "data-keys" : "data");
        std::filesystem::create_directories(data);
        std::ofstream(data / "settings.json") << kGuideSeen;
        const auto screens = Run("debug_keys.txt", "--data " + e2e::Quoted(data) + (on ? " --debug-keys" : ""));
        ASSERT_GE(screens.size(), 5u) << err;
        // Each key's screen: the dice game, the fishing activity, the achievements (each panel
        // opens over the screen and closes the one before).
        struct Panel {
            const char* key;
            const char* node;
            size_t screen;
        } panels[] = {{"Q", " Pad_PlayCraps/", 1}, {"F", " Pad_FishActivity/", 2}, {"L", " Pad_Achievement/", 3}};
        for (const Panel& p : panels) {
            SCOPED_TRACE(p.key);
            EXPECT_EQ(screens[0].find(p.node), std::string::npos) << screens[0];
            EXPECT_EQ(screens[p.screen].find(p.node) != std::string::npos, on) << screens[p.screen];
        }
        // F1 held: the dialog tip with the game-master commands.
        EXPECT_EQ(screens[4].find("GM命令格式") != std::string::npos, on) << e2e::Node(screens[4], "ToolDialogTip");
    }
}

}  // namespace

namespace {
// The balloon view camera's line: its bearing around the balloon and the swipe it keeps.
struct OrbitLine {
    bool found = false;
    float bearing = 0;
    std::string swipe;
};
OrbitLine Orbit(const std::string& screen) {
    static const std::regex re(R"(orbit around Qiqiu bearing (-?[0-9.]+) swipe (\w+))");
    std::smatch m;
    OrbitLine o;
    if (!std::regex_search(screen, m, re)) return o;
    o.found = true;
    o.bearing = std::stof(m[1]);
    o.swipe = m[2];
    return o;
}
float Turned(const OrbitLine& a, const OrbitLine& b) {
    float d = std::fabs(b.bearing - a.bearing);
    return d > 180 ? 360 - d : d;
}
}  // namespace

TEST_F(WorldInputRoad, ASwipeRightSwingsTheBalloonViewAroundTheBalloonWhileTheFingerStaysDown) {
    const auto screens = Run("orbit_road.txt");
    ASSERT_GE(screens.size(), 5u) << err;
    const OrbitLine start = Orbit(screens[0]);
    ASSERT_TRUE(start.found) << screens[0];
    EXPECT_EQ(start.swipe, "none");
    // 200 pixels to the right, more than a fifteenth of the screen's width: a right swipe.
    const OrbitLine swiped = Orbit(screens[1]), held = Orbit(screens[2]), lifted = Orbit(screens[3]);
    EXPECT_EQ(swiped.swipe, "right") << screens[1];
    // Held a second longer: 30 degrees a second about the balloon.
    EXPECT_NEAR(Turned(swiped, held), 30, 3) << screens[2];
    // Lifted: it stands where it was.
    EXPECT_NEAR(Turned(held, lifted), 0, 1.5f) << screens[3];
    // A new press resets the direction; 20 pixels is no swipe, so a second held still turns nothing.
    const OrbitLine shortSwipe = Orbit(screens[4]);
    EXPECT_EQ(shortSwipe.swipe, "none") << screens[4];
    EXPECT_NEAR(Turned(lifted, shortSwipe), 0, 0.01f) << screens[4];
}
