// The built game_client whose server and virtual clock read 2038-01-17 00:00 UTC, two days before
// 32-bit seconds run out, against the login, world, new-server and red-packet sessions: the
// zero-price offer (72 hours from the level time) and the secret treasure act (three days) end
// after that last second, and both entries stay on the main screen.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/RedPacketSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kLateMs = 2147299200000LL;  // 2038-01-17 00:00 UTC
constexpr int64_t kLateDayMs = 86400000LL;

class LateClockRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        game.clock().SetStartMs(kLateMs);
        peers::LoginSession::RoleExtras role;
        role.level = 30;
        role.withServerTime = true;
        role.openServerDateMs = kLateMs - kLateDayMs;
        peers::LoginSession::Install(game, game.Clock(), role);
        peers::WorldSession::Install(game);
        peers::NewServerSession::Install(game, game.Clock());
        peers::RedPacketSession::Install(game, game.Clock());
    }
};

TEST_F(LateClockRoad, TheTreasureAndTheZeroPriceOfferStayOnTheMainScreen) {
    std::string out, err;
    ASSERT_EQ(RunClient("late_clock.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    std::vector<std::string> left;
    for (const std::string& screen : screens) {
        EXPECT_FALSE(Node(screen, "App32_Treasure").empty()) << screen;
        // The offer's picture is its type's, set only with an end still ahead.
        const std::string offer = Node(screen, "App52_ZeroBuy");
        ASSERT_FALSE(offer.empty()) << screen;
        EXPECT_NE(offer.find("sprite \"newserver_420\""), std::string::npos) << offer;
        // Under it the time left, hours first ("71:00:00" an hour after the level time).
        std::smatch m;
        const std::string time = Node(offer, "ZeroBuyTime");
        ASSERT_TRUE(std::regex_search(time, m, std::regex("label \"(7[01]:[0-5][0-9]:[0-5][0-9])\""))) << offer;
        left.push_back(m[1]);
    }
    EXPECT_LT(left.back(), left.front()) << "the count-down runs on";
}

}  // namespace
