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

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kUserLogin = 1031;

using e2e::Quoted;

struct ExitCase {
    const char* script;
    int exitCode;
};

class ExitWhileConnected : public e2e::ClientRunFixture<::testing::TestWithParam<ExitCase>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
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
        ClientRunFixture::TearDown();
    }

    // The exit status, or 128 + the signal that ended the client.
    int Run(const std::string& script, std::string* err) {
        const fs::path errFile = tmp / "stderr.txt";
        const std::string cmd = ClientCommand(script, ">/dev/null 2>" + Quoted(errFile) + " </dev/null; echo $?");
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::string out;
        std::array<char, 256> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        const int status = pclose(p);
        *err = e2e::ReadFile(errFile);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
        return std::atoi(out.c_str());
    }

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
