// The built game_client on map 1 against the login, world and card sessions: the card session
// gives card 102 active and card 101 not; the card panel opens on its first page, its tab "tog7"
// shows the kind-1 role cards with card 101 selected and not active, and the activation button
// sends C_TUJIAN_CARD_UPGRADE for card 101; the answer turns the page to the active look.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/CardSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::CardSession;

constexpr int64_t kServerMs = 1767225600000LL;

class CardPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        card = CardSession::Install(game);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::lock_guard<std::mutex> g(card->lock);
        std::vector<std::string> out;
        for (const CardSession::Request& r : card->requests)
            if (r.id == id) out.emplace_back(r.payload.begin(), r.payload.end());
        return out;
    }
    std::shared_ptr<CardSession::Record> card;
};

TEST_F(CardPanelRoad, TheKindOneTabActivatesItsFirstCard) {
    std::string out, err;
    ASSERT_EQ(RunClient("card_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    // The demo tables hold every row and text the panel reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("card") != std::string::npos) ADD_FAILURE() << line;

    const std::string opened = Node(screens[0], "Pad_Card");
    ASSERT_FALSE(opened.empty()) << screens[0];
    EXPECT_NE(Node(opened, "FirstPage").find("图鉴等级"), std::string::npos) << opened;
    // Every picture the first page and the role-card page show is in the atlas its sprite names,
    // as the package ships it: the page tiles, the card frames and pictures, the lit stars.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string first = Node(opened, "FirstPage");
    EXPECT_NE(first.find("\"page_1\""), std::string::npos) << first;
    EXPECT_EQ(shipped_atlas::Undrawn(first, atlases), std::vector<std::string>{}) << first;

    const std::string role = Node(Node(screens[1], "Pad_Card"), "Role");
    ASSERT_FALSE(role.empty()) << screens[1];
    const std::string grid = Node(role, "CardGrid");
    EXPECT_NE(Node(grid, "101").find("toggle on"), std::string::npos) << grid;
    EXPECT_NE(Node(grid, "102").find("toggle off"), std::string::npos) << grid;
    EXPECT_NE(Node(role, "Name").find("铁甲卫士"), std::string::npos) << role;
    EXPECT_FALSE(Node(role, "InActive").empty()) << role;
    EXPECT_NE(grid.find("\"card_101\""), std::string::npos) << grid;
    EXPECT_EQ(shipped_atlas::Undrawn(role, atlases), std::vector<std::string>{}) << role;

    const std::vector<std::string> upgrades = Payloads(CardSession::kUpgrade);
    ASSERT_EQ(upgrades.size(), 1u) << err;
    EXPECT_EQ(upgrades[0], std::string("\x08\x65", 2));  // card 101
    // The answer (card 101 at level 1) turns the page to the active card's experience bar.
    const std::string after = Node(Node(screens[2], "Pad_Card"), "Role");
    EXPECT_FALSE(Node(after, "Active").empty()) << after;
    EXPECT_TRUE(Node(after, "InActive").empty()) << after;

    // The card item's ShowCard opens its kind's tab on that card, not on the first one.
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string shown = Node(Node(Node(screens[3], "Pad_Card"), "Role"), "CardGrid");
    EXPECT_NE(Node(shown, "102").find("toggle on"), std::string::npos) << shown;
    EXPECT_NE(Node(shown, "101").find("toggle off"), std::string::npos) << shown;
}

}  // namespace
