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
    std::string out, err;
    ASSERT_EQ(RunClient("login_road.txt", &out, &err, "--log-level debug"), 0) << err;
    EXPECT_NE(err.find("red-dot queue ready"), std::string::npos) << err;
    for (const char* miss : {"no style service installed", "no item maker installed", "no tip service installed",
                             "red-dot command", "no reward builder installed"})
        EXPECT_EQ(err.find(miss), std::string::npos) << miss;
}

}  // namespace
