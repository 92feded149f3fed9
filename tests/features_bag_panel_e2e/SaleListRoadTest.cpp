// The built game_client on map 1 against the login service and the bag session holding five
// pieces of equipment out of order: the sale half lays them out by level, then by quality,
// both ascending, so the lowest come first into the list's window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace sale_list_road {

constexpr int64_t kServerMs = 1767225600000LL;

class SaleListRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout layout;
        layout.bagSize = 20;
        layout.stacks = stacks;
        peers::BagSession::Install(game, [] { return kServerMs; }, layout, {});
    }
    // (bag id, item, pieces): level 55, 50, 50, 1, 1; quality 6, 6, 5, 4, 2.
    std::vector<peers::BagSession::Stack> stacks = {
        {301, 160906, 1}, {302, 160904, 1}, {303, 160903, 1}, {304, 160001, 1}, {305, 1002, 1}};
};

// A row of the sale list in the dump: its place in the grid and the item icon it shows
// (empty when the row lies outside the list's window and draws nothing).
struct Row {
    float x = 0, y = 0;
    std::string icon;
};

std::vector<Row> SaleRows(const std::string& screen) {
    std::vector<Row> rows;
    const size_t at = screen.find("SaleScroll/");
    if (at == std::string::npos) return rows;
    std::istringstream in(screen.substr(at));
    std::string line;
    size_t rowIndent = std::string::npos;
    bool first = false;
    while (std::getline(in, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        const std::string text = line.substr(indent);
        if (text == "template_bag_sale_item(Clone)/") {
            rows.emplace_back();
            rowIndent = indent;
            first = true;
            continue;
        }
        if (rowIndent == std::string::npos) continue;
        if (indent <= rowIndent) {
            if (text.back() != '/' || indent < rowIndent) break;  // past the grid
            continue;
        }
        // The row's own place is the first line under it, when it is not at the grid's origin.
        if (first && indent == rowIndent + 2 && text.rfind("- geometry pos=(", 0) == 0)
            std::sscanf(text.c_str(), "- geometry pos=(%f, %f", &rows.back().x, &rows.back().y);
        first = false;
        // The name between its quotes (the atlas it draws from follows).
        if (text.rfind("- sprite \"icon_", 0) == 0) rows.back().icon = text.substr(15, text.find('"', 15) - 15);
    }
    return rows;
}

TEST_F(SaleListRoad, TheSaleListShowsTheEquipmentByLevelThenQuality) {
    std::string out, err;
    ASSERT_EQ(RunClient("sale_list.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    std::vector<Row> rows = SaleRows(screens[0]);
    ASSERT_EQ(rows.size(), 5u) << screens[0];
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    // In place order: the drawn rows first, each in its own place.
    std::vector<std::string> shown;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) EXPECT_TRUE(rows[i].x != rows[i - 1].x || rows[i].y != rows[i - 1].y) << screens[0];
        if (!rows[i].icon.empty()) shown.push_back(rows[i].icon);
    }
    // Level 1 (quality 2, then 4), then level 50 quality 5 lead the list.
    ASSERT_GE(shown.size(), 3u) << screens[0];
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"1002", "160001", "160903"}))
        << screens[0];
}

// A bag with nothing to sell: the sale half shows no row, and Sell still asks before it sells.
class EmptySaleRoad : public SaleListRoad {
protected:
    EmptySaleRoad() { stacks.clear(); }
};

TEST_F(EmptySaleRoad, SellWithNothingListedAsksAndItsOkSendsNothing) {
    constexpr int32_t kSellBackpackItem = 6005;  // C_SELL_BACKPACK_ITEM
    std::string out, err;
    ASSERT_EQ(RunClient("empty_sale.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string dialog = e2e::Node(screens[0], "ToolDialogTip");
    ASSERT_FALSE(dialog.empty()) << "the sale asks first\n" << screens[0];
    EXPECT_NE(dialog.find("确定要出售该物品吗？"), std::string::npos) << dialog;
    EXPECT_EQ(e2e::Node(screens[1], "ToolDialogTip"), "") << screens[1];
    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    for (const auto& f : game.Received()) EXPECT_NE(f.id, kSellBackpackItem) << "an empty list sends nothing";
}

}  // namespace sale_list_road
