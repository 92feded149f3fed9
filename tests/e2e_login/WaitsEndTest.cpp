// The login on a game server that stays silent, in the built game_client: the wait ends after
// its watch with the login-failure tip and the link closed, and the next enter logs in afresh.
// (The role creation's watch is with the creation tests.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"

namespace waits_end {

using Frame = peers::GameServerStandIn::Frame;

constexpr int32_t kUserLogin = 1031;
constexpr const char* kLoginFail = "连接服务器失败，请稍后重试";

size_t CountOf(const std::vector<Frame>& frames, int32_t id) {
    size_t n = 0;
    for (const Frame& f : frames) n += f.id == id;
    return n;
}

class WaitsEnd : public e2e::ClientRunFixture<> {};

TEST_F(WaitsEnd, AnUnansweredLoginClosesItsLinkWithATipAndTheNextEnterLogsIn) {
    peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    std::string error;
    ASSERT_TRUE(game.faults().AddFail("1031=hang:1", error)) << error;
    std::string out, err;
    ASSERT_EQ(RunClient("login_unanswered.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // Eight seconds in, the login is still awaited; past ten the tip tells.
    EXPECT_EQ(screens[0].find(kLoginFail), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find(kLoginFail), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("LoginPanel"), std::string::npos) << screens[1];
    EXPECT_NE(err.find("game server login: no answer within 10 s"), std::string::npos) << err;
    // One login per link: the silent one, then the one the second enter opened.
    EXPECT_EQ(game.Accepted(), 2u);
    EXPECT_EQ(CountOf(game.Received(), kUserLogin), 2u);
}

}  // namespace waits_end
