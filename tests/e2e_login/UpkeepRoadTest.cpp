// The running client's upkeep of the game link, and its repeatability: a server error without
// a text row shows the code's fallback, a link dropped in the map step comes back and the
// reconnection reply checks where the player is, and two runs of the demo's login road print
// byte-identical screens.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;
using e2e::Quoted;
using e2e::ReadFile;

constexpr int32_t kUserLogin = 1031, kReconnection = 1033, kReconnectionReply = 1034;
constexpr int32_t kException = 999, kReqAroundData = 2013, kQuitMap = 2015;

class UpkeepRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }

    // Runs the client with a script (a path) from a fresh data folder; the screens go to *out.
    int Run(const fs::path& script, std::string* out, std::string* err, const std::string& extra = {}) {
        fs::remove_all(tmp / "data");
        return RunClient(script.string(), out, err, extra);
    }

    static fs::path Script(const std::string& name) { return fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / name; }
    static fs::path DemoLoginRoad() {
        return fs::path(CORV_E2E_LOGIN_DIR).parent_path().parent_path() / "assets" / "demo" / "login_session.txt";
    }
};

TEST_F(UpkeepRoad, AServerErrorWithoutTextIsLoggedAndShowsNothing) {
    // The game server refuses something right after the role list.
    game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const Frame&) {
        peers::LoginSession::SendRoleList(s);
        Com::Message::S_EXCEPTION_MSG ex;
        ex.set_code(4321);
        s.SendMessage(kException, ex);
    });
    std::string out, err;
    ASSERT_EQ(Run(Script("server_error.txt"), &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    // The role builder comes up with nothing of the code on screen; the log names it.
    ASSERT_NE(out.find("=== screen"), std::string::npos) << out;
    EXPECT_EQ(out.find("ERRCODE"), std::string::npos) << out;
    EXPECT_NE(err.find("ERRCODE:4321"), std::string::npos) << err;
}

TEST_F(UpkeepRoad, ALinkDroppedInTheMapStepComesBackAndChecksWhereThePlayerIs) {
    // The server puts the player in a level on another map: the client leaves the map.
    game.OnFrame(kReconnection, [](peers::GameServerStandIn& s, const Frame&) {
        Com::Message::S_USER_RECONNECTION reply;
        reply.set_mapid(77);
        reply.set_battletype(5);
        s.SendMessage(kReconnectionReply, reply);
    });
    // Once the map step has asked for the objects around the player, the link drops (once).
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    game.OnFrame(kReqAroundData, [dropped](peers::GameServerStandIn& s, const Frame&) {
        if (dropped->exchange(true)) return;
        s.ClearReceived();
        s.CloseClient();
    });
    std::string out, err;
    const int code = Run(Script("map_link_drop.txt"), &out, &err, "--log-level debug");
    ASSERT_TRUE(*dropped) << err;
    ASSERT_EQ(code, 0) << err << "\n" << out;
    std::vector<int32_t> ids;
    for (const Frame& f : game.Received()) ids.push_back(f.id);
    std::string seen;
    for (int32_t id : ids) seen += std::to_string(id) + " ";
    ASSERT_FALSE(ids.empty()) << err;
    EXPECT_EQ(ids[0], kReconnection) << seen;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kReconnection), 1) << "one reconnection request on the new link: " << seen;
    const auto quit = std::find(ids.begin(), ids.end(), kQuitMap);
    ASSERT_NE(quit, ids.end()) << seen << "\n" << err;
    // The re-requests of the role state follow the location check.
    EXPECT_NE(std::find(quit, ids.end(), kReqAroundData), ids.end()) << seen;
    EXPECT_NE(err.find("ServerMapID no Client MapID : ServlInLevel: True ClientInLevel: False ServerMapID: 77"),
              std::string::npos)
        << err;
}

TEST_F(UpkeepRoad, TheDemosLoginRoadRepeatsExactly) {
    std::string first, second, err1, err2;
    ASSERT_EQ(Run(DemoLoginRoad(), &first, &err1), 0) << err1;
    ASSERT_EQ(Run(DemoLoginRoad(), &second, &err2), 0) << err2;
    ASSERT_NE(first.find("=== screen"), std::string::npos);
    EXPECT_EQ(first, second);
}

}  // namespace
