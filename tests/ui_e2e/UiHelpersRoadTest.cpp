// The built game_client along the demo's login road: start-up installs the label styles and
// the reward cells' services, and the game manager owns and runs the red-dot queue.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

using e2e::Quoted;
using e2e::ReadFile;

class UiHelpersRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(UiHelpersRoad, StylesAndRewardCellsInstalledAndTheRedDotQueueRuns) {
    const auto errFile = tmp / "stderr.txt";
    const std::string cmd =
        ClientCommand("login_road.txt", "--log-level debug --screen - 2>" + Quoted(errFile) + " </dev/null");
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    const std::string err = ReadFile(errFile);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    EXPECT_NE(err.find("red-dot queue ready"), std::string::npos) << err;
    for (const char* miss : {"no style service installed", "no item maker installed", "no tip service installed",
                             "red-dot command", "no reward builder installed"})
        EXPECT_EQ(err.find(miss), std::string::npos) << miss;
}

}  // namespace
