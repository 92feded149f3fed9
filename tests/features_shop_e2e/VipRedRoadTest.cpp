// The built game_client against the login, world, bag and shop sessions, the mall opened by a
// finger on the main screen's mall button. The VIP (贵族) tab's red dot shows, on the tab's
// top-right corner, while a VIP box is there to be bought: a VIP 2 role with 50 diamonds and no
// box bought (VIP 1's box asks 10); a role without VIP has none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_skill_cost_e2e/RedDotCorner.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kVipRedNowMs = 1767225600000LL;
constexpr const char* kVipTab = "Pad_ShoppingMall/Tabs/vip";

class VipRedRoad : public e2e::ClientRunFixture<> {
protected:
    // The mall's first screen for a role of that VIP level (empty when the run failed).
    std::string MallFor(int32_t vipLevel) {
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.vipLevel = vipLevel;
        peers::LoginSession::Install(game, [] { return kVipRedNowMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kVipRedNowMs; }, {});
        peers::ShopSession::Install(game, vipLevel);
        std::string out, err;
        EXPECT_EQ(RunClient("mall_vip_red.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        EXPECT_GE(screens.size(), 1u) << out;
        return screens.empty() ? std::string() : screens[0];
    }
    const std::string dot = std::string(kVipTab) + "/VipTogRed";
};

TEST_F(VipRedRoad, TheVipTabsDotShowsOnItsCornerWhileABoxCanBeBought) {
    const std::string screen = MallFor(2);
    ASSERT_TRUE(e2e::RectOf(screen, dot)) << e2e::Node(screen, "Tabs");
    EXPECT_EQ(e2e::RedDotOffCorner(screen, kVipTab, dot), "") << e2e::Node(screen, "Tabs");
}

TEST_F(VipRedRoad, ARoleWithoutVipHasNoDotOnTheVipTab) {
    const std::string screen = MallFor(0);
    ASSERT_TRUE(e2e::RectOf(screen, kVipTab)) << screen;
    EXPECT_FALSE(e2e::RectOf(screen, dot)) << e2e::Node(screen, "Tabs");
}

}  // namespace
