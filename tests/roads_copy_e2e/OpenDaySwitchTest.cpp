// The demo's game-server stand-in as its own process, put on a day of the server's life by its
// --open-day switch: the built game_client's finger on the main screen's arena app opens the PvP
// panel on the third day, and is told the opening day on the stand-in's own day (the second).
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"

namespace opendayswitch {

// A port no one listens on now (the stand-in takes it a moment later).
uint16_t FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(fd);
    return port;
}

struct OpenDayCase {
    const char* name;
    std::vector<std::string> extra;  // the stand-in's switches beyond the session's
    bool opens;
};

class OpenDaySwitch : public e2e::ClientRunFixture<::testing::TestWithParam<OpenDayCase>> {};

TEST_P(OpenDaySwitch, TheArenaAppOpensOnlyFromTheThirdDay) {
    const OpenDayCase& c = GetParam();
    const uint16_t port = FreePort();
    ASSERT_GT(port, 0);
    std::string cmd = e2e::Quoted(CORV_GAME_SERVER_STANDIN) + " --session --role-level 40 --port " +
                      std::to_string(port) + " --start-time " + std::to_string(game.clock().StartMs() / 1000);
    for (const std::string& a : c.extra) cmd += " " + a;
    // The stand-in runs until its input closes (pclose); its port lines are not needed here.
    FILE* standIn = popen((cmd + " >/dev/null 2>&1").c_str(), "w");
    ASSERT_NE(standIn, nullptr);
    login->SetServers(nlohmann::json::array(
        {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", port)}));
    std::string out, err;
    const int rc = RunClient("arena_closed.txt", &out, &err);
    pclose(standIn);
    ASSERT_EQ(rc, 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    EXPECT_EQ(e2e::Node(dumps[0], "Pad_Pvp").empty(), !c.opens) << dumps[0];
    EXPECT_EQ(dumps[0].find("开服第3天开启") == std::string::npos, c.opens) << dumps[0];
}

INSTANTIATE_TEST_SUITE_P(Days, OpenDaySwitch,
                         ::testing::Values(OpenDayCase{"TheStandInsOwnDay", {}, false},
                                           OpenDayCase{"TheThirdDay", {"--open-day", "3"}, true},
                                           OpenDayCase{"TheTenthDay", {"--open-day", "10"}, true}),
                         [](const ::testing::TestParamInfo<OpenDayCase>& i) { return std::string(i.param.name); });

}  // namespace opendayswitch
