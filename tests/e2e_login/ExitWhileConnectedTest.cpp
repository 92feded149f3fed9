// The built game_client exits (by quit, or by a wait that times out) while the game connection
// is open and the game server keeps sending frames: the run ends with its own exit code, never
// with a crash in the teardown.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/login/LoginServiceStandIn.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kUserLogin = 1031;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct ExitCase {
    const char* script;
    int exitCode;
};

class ExitWhileConnected : public ::testing::TestWithParam<ExitCase> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_e2e_exit_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        login = std::make_unique<peers::LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
        login->AddAccount({"player01", "pw-123456", 1, 0, {1}});
        login->SetServers(nlohmann::json::array(
            {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port())}));
        game.OnFrame(kUserLogin, [this](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            peers::LoginSession::SendRoleList(s);
            loggedIn = true;
        });
        // From the game-server login on, frames keep coming, so some are in flight whenever
        // the client exits.
        flood = std::thread([this] {
            while (!stop) {
                if (loggedIn)
                    for (int i = 0; i < 20; ++i) peers::LoginSession::SendHeartbeatReply(game, 1767225600000LL);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));  // pacing of the peer, real time
            }
        });
    }
    void TearDown() override {
        stop = true;
        if (flood.joinable()) flood.join();
        fs::remove_all(tmp);
    }

    // The exit status, or 128 + the signal that ended the client.
    int Run(const std::string& script, std::string* err) {
        const fs::path errFile = tmp / "stderr.txt";
        const std::string cmd = Quoted(CORV_GAME_CLIENT) + " --data " + Quoted(tmp / "data") + " --package " +
                                Quoted(CORV_PACKAGE_DIR) + " --scene UpdateStep --virtual-time --ca-file " +
                                Quoted(CORV_LOGIN_CA_FILE) + " --login-url " + login->Url("/login") + " --input " +
                                Quoted(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / script) + " >/dev/null 2>" +
                                Quoted(errFile) + " </dev/null; echo $?";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::string out;
        std::array<char, 256> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        const int status = pclose(p);
        *err = ReadAll(errFile);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
        return std::atoi(out.c_str());
    }

    fs::path tmp;
    peers::GameServerStandIn game;
    std::unique_ptr<peers::LoginServiceStandIn> login;
    std::atomic<bool> loggedIn{false}, stop{false};
    std::thread flood;
};

TEST_P(ExitWhileConnected, EndsWithItsExitCodeWhileFramesArrive) {
    const ExitCase& c = GetParam();
    std::string err;
    const int code = Run(c.script, &err);
    EXPECT_EQ(code, c.exitCode) << err;
    EXPECT_TRUE(loggedIn) << "the run ended before the game connection was open\n" << err;
    // The client closes its end on the way out.
    EXPECT_TRUE(game.WaitForClientGone());
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitWhileConnected,
                         ::testing::Values(ExitCase{"exit_connected_quit.txt", 0},
                                           ExitCase{"exit_connected_timeout.txt", 1}),
                         [](const auto& info) { return std::string(info.param.exitCode == 0 ? "Quit" : "TimedOutWait"); });

}  // namespace
