// The built game_client on map 1 on its virtual clock against the login service and the bag
// session: a blood-pool potion whose use would overflow the pool, used from its tip, asks
// first, with a cancel beside the confirmation; the question stays open and its confirmation
// sends the use of one potion.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features_bag_panel_e2e/OneStackRoad.h"
#include "protocol/proto/role.pb.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace bag_use_road {

using e2e::Node;
using peers::BagSession;

using bag_roads::OneStackRoad;

// The demo's blood-pool potion adds 1,000,000 to a pool of at most 30,000,000.
constexpr int32_t kPotion = 9101, kPool = 29500000;

class BagUseRoad : public OneStackRoad {
protected:
    BagUseRoad() : OneStackRoad({301, kPotion, 2}) {
        role.fillProperty = [](Com::Message::PlayerPropertyMsg& property) { property.set_bloodpool(kPool); };
    }
};

TEST_F(BagUseRoad, ABloodPoolPotionThatWouldOverflowAsksAndItsConfirmationUsesOne) {
    std::string out, err;
    ASSERT_EQ(RunClient("blood_pool_use.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The tip's use asks with the pool's question.
    const std::string dialog = Node(screens[0], "ToolDialogTip");
    ASSERT_FALSE(dialog.empty()) << "the question is open\n" << screens[0];
    EXPECT_NE(dialog.find("使用后血池将超出上限，超出部分将被浪费，是否继续使用？"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("Cancel/"), std::string::npos) << "the question can be declined\n" << dialog;
    EXPECT_NE(dialog.find("取消"), std::string::npos) << dialog;
    EXPECT_EQ(Node(screens[0], "ToolUseItems"), "") << "the use dialog itself is closed\n" << screens[0];

    // Confirmed: one use request in all, stack 301, one potion, the experience choice 1 (every frame of
    // the client is read once its link is gone).
    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    std::vector<std::vector<uint8_t>> uses;
    for (const auto& f : game.Received())
        if (f.id == BagSession::kUseBackPackItem) uses.push_back(f.payload);
    ASSERT_EQ(uses.size(), 1u) << err;
    EXPECT_EQ(uses[0], (std::vector<uint8_t>{0x08, 0xAD, 0x02, 0x10, 0x01, 0x20, 0x01}));
    EXPECT_EQ(Node(screens[1], "ToolDialogTip"), "") << "the question is closed\n" << screens[1];
}

// The guide book 9150, whose sub-type names the link row "openui_kadian": its tip's use runs the
// link, which opens the stuck-point panel with the four cards of the language table; nothing is
// used up (a link item sends no use request).
class GuideBookRoad : public OneStackRoad {
protected:
    GuideBookRoad() : OneStackRoad({302, 9150, 1}) {}
};

TEST_F(GuideBookRoad, UsingTheGuideBookOpensTheStuckPointPanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("guide_book_use.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string panel = Node(screens[0], "Pad_KaDian");
    ASSERT_FALSE(panel.empty()) << screens[0];
    for (const char* text : {"提升战力", "日常任务", "挑战副本", "加入帮派"})
        EXPECT_NE(panel.find(text), std::string::npos) << text << "\n" << panel;
    EXPECT_EQ(Node(screens[0], "ToolUseItems"), "") << "the use dialog stays closed\n" << screens[0];
    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    for (const auto& f : game.Received()) EXPECT_NE(f.id, BagSession::kUseBackPackItem) << "no use request";
}

// A stack of five potions 1001: its tip offers the batch use, which opens the batch-use tip at
// the stack's count; two taps on minus leave three, and the use sends one request for three.
class BatchUseRoad : public OneStackRoad {
protected:
    BatchUseRoad() : OneStackRoad({303, 1001, 5}) {}
};

TEST_F(BatchUseRoad, TheTipsBatchUseOpensTheBatchTipWhoseUseSendsTheChosenCount) {
    std::string out, err;
    ASSERT_EQ(RunClient("batch_use.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string opened = Node(screens[0], "ToolBatchUseTip");
    ASSERT_FALSE(opened.empty()) << screens[0];
    EXPECT_NE(Node(opened, "Num").find("label \"5\""), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "Name").find("小还丹"), std::string::npos) << opened;
    EXPECT_EQ(Node(screens[0], "ToolTipItem"), "") << "the item tip closed\n" << screens[0];
    EXPECT_NE(Node(Node(screens[1], "ToolBatchUseTip"), "Num").find("label \"3\""), std::string::npos) << screens[1];
    EXPECT_EQ(Node(screens[2], "ToolBatchUseTip"), "") << "the tip closed after the use\n" << screens[2];
    ASSERT_TRUE(game.WaitForClientGone(std::chrono::seconds(30)));
    std::vector<std::vector<uint8_t>> uses;
    for (const auto& f : game.Received())
        if (f.id == BagSession::kUseBackPackItem) uses.push_back(f.payload);
    ASSERT_EQ(uses.size(), 1u) << err;
    EXPECT_EQ(uses[0], (std::vector<uint8_t>{0x08, 0xAF, 0x02, 0x10, 0x03, 0x20, 0x01}));
}

}  // namespace bag_use_road
