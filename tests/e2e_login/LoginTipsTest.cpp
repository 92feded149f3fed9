// What the login road tells the player when it goes wrong, in the built game_client against the
// stand-ins: each failure of the account login and of the server entry shows its tip; a second
// start on one data folder logs in again; and a tap on the screen while the login is in flight
// lands on the mask, not on the login button.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/login/LoginServiceStandIn.h"

// Named, not anonymous: the test files of this folder share one unity build.
namespace login_tips {

namespace fs = std::filesystem;
using peers::LoginServiceStandIn;

constexpr int32_t kEnterMap = 2001;

// A loopback port nobody listens on: a connection to it is refused.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    const bool ok = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0;
    if (fd >= 0) close(fd);
    return ok ? ntohs(a.sin_port) : 1;
}

// The text of the login panel's first tip bar in a dump ("" when the bar is hidden).
std::string TipOf(const std::string& screen) {
    const std::string tips = e2e::Node(screen, "tips");
    const size_t label = tips.find("label \"");
    if (label == std::string::npos) return {};
    const size_t from = label + 7;
    return tips.substr(from, tips.find('"', from) - from);
}

class LoginTips : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
    // The login service again, with the test account under another password.
    void PasswordChanged() {
        login = std::make_unique<LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
        login->AddAccount({"player01", "another-password", 1, 0, {1}});
        login->SetServers(nlohmann::json::array(
            {LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port())}));
    }
    static fs::path DemoLoginRoad() {
        return fs::path(CORV_E2E_LOGIN_DIR).parent_path().parent_path() / "assets" / "demo" / "login_session.txt";
    }
};

TEST_F(LoginTips, EachFailureOfTheLoginAndTheServerEntryShowsItsTip) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* script;
        // The tip of each dump, in order.
        std::vector<std::string> tips;
        // More options of the client's command line.
        std::string extra = {};
    };
    const std::string refusedLogin = "--login-url https://127.0.0.1:" + std::to_string(ClosedPort()) + "/login";
    const Case cases[] = {
        {"wrong password", [this] { PasswordChanged(); }, "login_tip.txt", {"账号或密码错误"}},
        {"reply that is no JSON", [this] { login->faults().AddCorrupt("/login"); }, "login_tip.txt",
         {"登录服务器返回异常，请稍后重试"}},
        // A failed transport is told too (the log keeps its line), not only the mask dropped.
        {"login service error 500",
         [this] {
             std::string error;
             ASSERT_TRUE(login->faults().AddFail("/login=500", error)) << error;
         },
         "login_tip.txt", {"连接服务器失败，请稍后重试"}},
        {"login service reset",
         [this] {
             std::string error;
             ASSERT_TRUE(login->faults().AddFail("/login=reset", error)) << error;
         },
         "login_tip.txt", {"连接服务器失败，请稍后重试"}},
        {"login service refused", [] {}, "login_tip.txt", {"连接服务器失败，请稍后重试"}, refusedLogin},
        // The second tap comes within 5 s of the first.
        {"refused game server",
         [this] {
             login->SetServers(nlohmann::json::array({LoginServiceStandIn::ServerEntry(
                 1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", ClosedPort())}));
         },
         "enter_tip.txt", {"连接服务器失败，请稍后重试", "操作过于频繁，请稍后再试"}},
        {"empty server list", [this] { login->SetServers(nlohmann::json::array()); }, "enter_tip.txt",
         {"暂无可进入的服务器", "暂无可进入的服务器"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game.ClearReceived();
        c.arrange();
        std::string out, err;
        ASSERT_EQ(RunClient(c.script, &out, &err, c.extra), 0) << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        ASSERT_GE(screens.size(), c.tips.size()) << out;
        for (size_t i = 0; i < c.tips.size(); ++i) EXPECT_EQ(TipOf(screens[i]), c.tips[i]) << screens[i];
        if (std::string(c.name).rfind("login service", 0) == 0) {
            EXPECT_NE(err.find("[Error] login: "), std::string::npos) << err;
            EXPECT_TRUE(e2e::Node(screens[0], "mask").empty()) << screens[0];
        }
        // Nothing reached a game server that refused or was never named.
        if (std::string(c.script) == "login_tip.txt") EXPECT_TRUE(game.Received().empty());
    }
}

TEST_F(LoginTips, TheDemosLoginRoadLogsInTwiceOnOneDataFolder) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        std::string out, err;
        ASSERT_EQ(RunClient(DemoLoginRoad().string(), &out, &err), 0) << err << "\n" << out;
        const auto requests = login->Requests();
        ASSERT_EQ(requests.size(), size_t(run));
        EXPECT_EQ(requests.back().Field("username"), "player01");
        EXPECT_EQ(requests.back().Field("password"), "pw-123456");
        // The game server saw the role enter the map.
        bool entered = false;
        std::string ids;
        for (const auto& f : game.Received()) {
            entered = entered || f.id == kEnterMap;
            ids += std::to_string(f.id) + " ";
        }
        EXPECT_TRUE(entered) << ids;
        game.ClearReceived();
    }
}

// On the real clock, so that frames run while the login request is held unanswered.
TEST_F(LoginTips, ATapOnTheScreenWhileTheLoginIsInFlightLandsOnTheMask) {
    std::string error;
    ASSERT_TRUE(login->faults().AddFail("/login=hang:1", error)) << error;
    std::string cmd = ClientCommand("login_mask.txt", "--screen - 2>" + e2e::Quoted(tmp / "stderr.txt") + " </dev/null");
    const std::string virtualTime = " --virtual-time --start-time " + std::to_string(game.clock().StartMs() / 1000);
    cmd.erase(cmd.find(virtualTime), virtualTime.size());
    std::string out;
    ASSERT_EQ(e2e::RunCaptured(cmd, &out), 0) << e2e::ReadFile(tmp / "stderr.txt") << "\n" << out;
    EXPECT_EQ(login->Requests().size(), 1u);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_FALSE(screens.empty()) << out;
    EXPECT_NE(e2e::Node(screens[0], "mask"), "") << screens[0];
    EXPECT_EQ(e2e::Node(screens[0], "waitPanel"), "") << screens[0];
}

}  // namespace login_tips
