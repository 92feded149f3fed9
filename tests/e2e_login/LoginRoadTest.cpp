// The built game_client along the login road, on its virtual clock, against the login service
// (HTTPS, trusted through a test CA) and the game server on loopback.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/login.pb.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kUpdateGameStep = 7601;
constexpr int32_t kUserLogin = 1031, kReconnection = 1033;
constexpr int32_t kReqAroundData = 2013, kHeartBeat = 4021;

using e2e::Quoted;
using e2e::ReadFile;

template <class M>
M Parse(const Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

class LoginRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }

    int Run(const std::string& script, std::string* out, std::string* err) {
        return RunClient(script, out, err, "--log-level debug");
    }

};

TEST_F(LoginRoad, FromTheAccountLoginToTheMapAndBackToTheRoleStep) {
    std::string out, err;
    const int code = Run("login_road.txt", &out, &err);
    ASSERT_EQ(code, 0) << err << "\n" << out;
    // The package carries the login background and the loading screens' textures.
    EXPECT_EQ(err.find("dyloginbgframe.corvpak asset is not exist"), std::string::npos) << err;
    EXPECT_EQ(err.find("OnDynamicUILoadFail"), std::string::npos) << err;

    // The login form, its fields in order; the password never in the output or the log.
    const auto requests = login->Requests();
    ASSERT_EQ(requests.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [k, v] : requests[0].fields) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"username", "password", "agent", "time", "version"}));
    EXPECT_EQ(requests[0].Field("username"), "player01");
    EXPECT_EQ(requests[0].Field("password"), "pw-123456");
    EXPECT_EQ(out.find("pw-123456"), std::string::npos);
    EXPECT_EQ(err.find("pw-123456"), std::string::npos);
    // Nor the login sign and time, even at the debug level.
    EXPECT_EQ(err.find("sign-1"), std::string::npos);
    EXPECT_EQ(err.find(requests[0].Field("time")), std::string::npos);
    EXPECT_EQ(out.find("sign-1"), std::string::npos);
    EXPECT_NE(out.find("*********"), std::string::npos);
    EXPECT_EQ(ReadFile(tmp / "data" / "settings.json").find("pw-123456"), std::string::npos);

    const std::vector<Frame> frames = game.Received();
    ASSERT_GE(frames.size(), 2u);
    // The connect sequence: the game step 20, then the game-server login with the entry's sign.
    EXPECT_EQ(frames[0].id, kUpdateGameStep);
    EXPECT_EQ(Parse<Com::Message::C_UPDATE_GAME_STEP>(frames[0]).gamestep(), 20);
    ASSERT_EQ(frames[1].id, kUserLogin);
    const auto userLogin = Parse<Com::Message::C_USER_LOGIN_NEW>(frames[1]);
    EXPECT_EQ(userLogin.username(), "player01");
    EXPECT_EQ(userLogin.sign(), "sign-1");
    EXPECT_EQ(userLogin.site(), "site1");
    EXPECT_EQ(std::to_string(userLogin.time()), requests[0].Field("time"));

    // Heartbeats: one at the role-to-map change, none more in the first 30 s; after the short
    // pause the link is back and the next one comes at 70 s, none at 139 s.
    std::vector<int32_t> upkeep;
    for (const Frame& f : frames)
        if (f.id == kHeartBeat || f.id == kReconnection) upkeep.push_back(f.id);
    std::string ids;
    for (const Frame& f : frames) ids += std::to_string(f.id) + " ";
    ASSERT_GE(upkeep.size(), 3u) << ids;
    EXPECT_EQ(std::vector<int32_t>(upkeep.begin(), upkeep.begin() + 3),
              (std::vector<int32_t>{kHeartBeat, kReconnection, kHeartBeat}));
    EXPECT_TRUE(upkeep.size() == 3 || upkeep[3] == kReconnection) << "a heartbeat at 139 s: " << ids;

    // The map change ends with the request for the objects around the player.
    bool around = false;
    for (const Frame& f : frames) around = around || f.id == kReqAroundData;
    EXPECT_TRUE(around) << ids << "\n" << err;

    // Back in the role step with the role list of the login reply.
    const auto last = out.rfind("=== screen");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(out.find("scene CharBuilder/", last), std::string::npos) << out.substr(last);
}

// The wait panel's back button: the account is forgotten (the platform is told), so the enter
// button no longer enters the last server.
TEST_F(LoginRoad, TheWaitPanelsBackButtonForgetsTheAccount) {
    std::string out, err;
    ASSERT_EQ(Run("wait_back.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(e2e::Node(screens[0], "BtnBack").find("返回"), std::string::npos) << screens[0];
    EXPECT_NE(err.find("sdk OnLogout"), std::string::npos) << err;
    for (const Frame& f : game.Received()) EXPECT_NE(f.id, kUserLogin) << "no server entered";
}

}  // namespace
