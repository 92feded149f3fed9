// The built game_client on map 1 against the signet session, which dresses the role in three
// signets (150001 in slot 120, 150002 in 121, the wing signet 150011) and keeps three signets and
// two holy-soul stacks in the signet bag: after the map entry the holy-suit panel's signet tab
// shows the worn signets in their slots, the signet bag in its grid, the ShengYuan points 30 of
// the key-242 sync and the signets' combat power.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SignetSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;

class SignetPageRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, peers::SignetSession::BagLayout(), {});
        peers::ForgeSession::Install(game);
        peers::SignetSession::Install(game);
    }
};

// The dump's lines of the signet page's main view.
std::string MainView(const std::string& screen) {
    const size_t at = screen.find("Pad_ShengZhuang/");
    return at == std::string::npos ? std::string() : Node(Node(Node(screen.substr(at), "Pages"), "FuYin"), "MainEquip");
}

TEST_F(SignetPageRoad, TheSignetTabShowsTheWornSignetsTheShengYuanAndThePower) {
    std::string out, err;
    ASSERT_EQ(RunClient("signet_page.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string view = MainView(screens.back());
    ASSERT_FALSE(view.empty()) << screens.back();

    // The worn signets by their sub-type's slot: 120 and 121 are the first two left cells, the
    // wing signet's slot 130 the first centre cell; an empty slot shows no icon.
    const std::string left = Node(view, "LeftEquip");
    EXPECT_NE(Node(left, "0").find("sprite \"icon_150001\""), std::string::npos) << left;
    EXPECT_NE(Node(left, "1").find("sprite \"icon_150002\""), std::string::npos) << left;
    EXPECT_EQ(Node(left, "2").find("icon_15"), std::string::npos) << left;
    EXPECT_NE(Node(Node(view, "CentreEquip"), "0").find("sprite \"icon_150011\""), std::string::npos) << view;

    // The signet bag: its three signets and two holy-soul stacks in the first cells.
    const std::string grid = Node(Node(Node(view, "Bag"), "BagScroll"), "Grid");
    for (const char* icon : {"icon_150003", "icon_150004", "icon_150012"})
        EXPECT_NE(grid.find(std::string("sprite \"") + icon + "\""), std::string::npos) << icon << "\n" << grid;

    // ShengYuan of key 242 and the combat power of the worn signets.
    EXPECT_NE(Node(Node(view, "ShengYuan"), "Num").find("label \"30\""), std::string::npos) << view;
    const std::string power = Node(Node(view, "ZhanLi"), "Num");
    const size_t at = power.find("label \"战力：");
    ASSERT_NE(at, std::string::npos) << power;
    const std::string number = power.substr(at + std::string("label \"战力：").size());
    ASSERT_FALSE(number.empty()) << power;
    EXPECT_GT(std::stoi(number), 0) << power;
}

}  // namespace
