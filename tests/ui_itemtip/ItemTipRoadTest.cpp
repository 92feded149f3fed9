// The built game_client on map 1 against the login service and the bag session (20 open cells,
// three of item 1001 in the first): a tap on that cell shows the item tip with the item's name,
// type line, use level and description, and the bag's use button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

class ItemTipRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout layout;
        layout.bagSize = 20;
        layout.stacks = {{301, 1001, 3}};
        peers::BagSession::Install(game, [] { return kServerMs; }, layout, {});
    }
};

TEST_F(ItemTipRoad, ATapOnABagCellShowsTheTipOfItsItem) {
    std::string out, err;
    ASSERT_EQ(RunClient("item_tip.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string& screen = screens.back();
    const size_t at = screen.find("ToolTipItem/");
    ASSERT_NE(at, std::string::npos) << "the item tip is not shown\n" << screen;
    const std::string tip = screen.substr(at);
    EXPECT_NE(tip.find("\"[ffffff]小还丹\""), std::string::npos) << tip;
    EXPECT_NE(tip.find("\"类型：消耗品\""), std::string::npos) << tip;
    EXPECT_NE(tip.find("\"[FFCC26]服用后恢复[68FF54]少量生命[-]\""), std::string::npos) << tip;
}

}  // namespace
