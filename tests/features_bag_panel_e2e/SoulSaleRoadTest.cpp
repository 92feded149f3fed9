// The built game_client on map 1 against the login service and the bag session: a stack of two
// holy souls (战魂·御, sold back for 500 gold each) sold from its tip. The sale dialog shows the
// item's description; the stand-in answers the sale as a server does, taking the stack out of
// the bag and paying the gold onto the role's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features_bag_panel_e2e/OneStackRoad.h"
#include "protocol/proto/bag.pb.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace soul_sale_road {

using e2e::Node;
using peers::BagSession;

constexpr int32_t kSoul = 142141;

class SoulSaleRoad : public bag_roads::OneStackRoad {
protected:
    // The role holds the gold the bag session pays onto.
    SoulSaleRoad() : OneStackRoad({301, kSoul, 2}) { role.money = int32_t(BagSession::kGold); }
};

TEST_F(SoulSaleRoad, TheSaleDialogDescribesTheSoulAndTheAnsweredSaleEmptiesTheCellAndPays) {
    std::string out, err;
    ASSERT_EQ(RunClient("soul_sale.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    const std::string sale = Node(Node(screens[0], "ToolUseItems"), "Sale");
    ASSERT_FALSE(sale.empty()) << screens[0];
    EXPECT_NE(Node(sale, "Des").find("战魂材料，用于提升圣印的防御属性"), std::string::npos) << sale;

    // One sale request: the whole stack of 301.
    std::vector<Com::Message::C_SELL_BACKPACK_ITEM> sells;
    for (const auto& f : game.Received())
        if (f.id == BagSession::kSellBackPackItem) sells.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(sells.size(), 1u) << err;
    ASSERT_EQ(sells[0].playerbackpackmap_size(), 1);
    EXPECT_EQ(sells[0].playerbackpackmap(0).key(), 301);
    EXPECT_EQ(sells[0].playerbackpackmap(0).value(), 2);

    // Answered: the cell is empty, the gain pops up and the money bar holds 8888 + 2 x 500.
    const std::string items = Node(Node(screens[2], "Pad_Bag"), "Items");
    ASSERT_FALSE(items.empty()) << screens[2];
    EXPECT_EQ(Node(items, "0").find("icon_142141"), std::string::npos) << items;
    EXPECT_NE(Node(screens[2], "ToolPopTip").find("获得金币×1000"), std::string::npos) << screens[2];
    EXPECT_NE(Node(Node(screens[2], "TitleShow"), "GoldLabel").find("\"9888\""), std::string::npos) << screens[2];
}

// Five souls: the sale dialog's count takes a finger and opens the number keypad over the dialog;
// the typed count is the count sold.
class SoulKeypadSaleRoad : public bag_roads::OneStackRoad {
protected:
    SoulKeypadSaleRoad() : OneStackRoad({301, kSoul, 5}) { role.money = int32_t(BagSession::kGold); }
};

TEST_F(SoulKeypadSaleRoad, TheSaleCountOpensTheKeypadAndTheTypedCountIsSold) {
    std::string out, err;
    ASSERT_EQ(RunClient("soul_sale_keypad.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    const std::string keypad = Node(screens[0], "ToolNumKeyBoard");
    ASSERT_FALSE(keypad.empty()) << "the count's tap opens the keypad\n" << screens[0];
    EXPECT_FALSE(Node(keypad, "3").empty()) << keypad;
    EXPECT_FALSE(Node(Node(screens[0], "ToolUseItems"), "Sale").empty()) << "over the sale dialog\n" << screens[0];

    EXPECT_TRUE(Node(screens[1], "ToolNumKeyBoard").empty()) << "confirmed, the keypad closes\n" << screens[1];
    const std::string count = Node(Node(Node(screens[1], "ToolUseItems"), "Sale"), "Input");
    EXPECT_NE(count.find("label \"3\""), std::string::npos) << count;

    std::vector<Com::Message::C_SELL_BACKPACK_ITEM> sells;
    for (const auto& f : game.Received())
        if (f.id == BagSession::kSellBackPackItem) sells.emplace_back().ParseFromArray(f.payload.data(), int(f.payload.size()));
    ASSERT_EQ(sells.size(), 1u) << err;
    ASSERT_EQ(sells[0].playerbackpackmap_size(), 1);
    EXPECT_EQ(sells[0].playerbackpackmap(0).key(), 301);
    EXPECT_EQ(sells[0].playerbackpackmap(0).value(), 3) << "three of the five";
}

}  // namespace soul_sale_road
