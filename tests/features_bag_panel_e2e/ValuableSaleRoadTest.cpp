// The built game_client on map 1 against the login service and the bag session: a valuable
// armour sold from its tip asks the valuable-item question, and its first button follows link
// row 561 by id to the trade market's sell tab instead of selling.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features_bag_panel_e2e/OneStackRoad.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace valuable_sale_road {

using e2e::Node;
using peers::BagSession;

// Level 50, quality 5, type 6000 and not on the whitelist of constant row 77: valuable.
constexpr int32_t kArmour = 160903;
constexpr int32_t kSellBackpackItem = 6005;  // C_SELL_BACKPACK_ITEM

class ValuableSaleRoad : public bag_roads::OneStackRoad {
protected:
    ValuableSaleRoad() : OneStackRoad({301, kArmour, 1}) {}
};

TEST_F(ValuableSaleRoad, TheValuableQuestionsFirstButtonOpensTheMarketAndSellsNothing) {
    std::string out, err;
    ASSERT_EQ(RunClient("valuable_sale.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    const std::string dialog = Node(screens[0], "ToolDialogTip");
    ASSERT_FALSE(dialog.empty()) << "the valuable-item question is open\n" << screens[0];
    EXPECT_NE(dialog.find("该物品较为珍贵，确定要出售吗？"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("前往寄售"), std::string::npos) << "its first button leads to the market\n" << dialog;
    EXPECT_EQ(Node(screens[0], "Pad_Market"), "") << screens[0];

    // The first button: the question closes and the market opens; no sale request goes out.
    EXPECT_EQ(Node(screens[1], "ToolDialogTip"), "") << screens[1];
    EXPECT_NE(Node(screens[1], "Pad_Market"), "") << "link row 561 opens the market\n" << screens[1];
    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    for (const auto& f : game.Received()) EXPECT_NE(f.id, kSellBackpackItem) << "nothing is sold";
}

}  // namespace valuable_sale_road
