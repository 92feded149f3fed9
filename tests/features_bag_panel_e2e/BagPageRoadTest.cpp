// The built game_client on map 1 on its virtual clock against the login service and the bag
// session holding 20 open cells and three stacks: the bag-page request shows the page (each tab
// with one face) with the three stacks in the first cells, "3/20" and the cells from
// 20 on locked; a tap on the locked
// cell 22, the purchase tip's buy button and the confirmation buy the three cells up to it, and
// the answer opens them ("3/23"); the tidy button asks for the tidy of the bag. A finger's drag
// on the bag's and the warehouse's grids brings their cells below the clip within reach. The worn
// clothes (item 1005) show their icon in their slot, and a tap on it opens their tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int32_t kTidyBackPack = 6003;

class BagPageRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.boundDiamonds = 100;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        BagSession::Layout layout;
        layout.bagSize = 20;
        layout.stacks = {{301, 1001, 3}, {302, 1001, 99}, {303, 1001, 99}};
        bag = BagSession::Install(game, [] { return kServerMs; }, layout, {});
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
    std::shared_ptr<BagSession::Record> bag;
};

// The dump's lines of the bag panel.
std::string BagPart(const std::string& screen) {
    const size_t at = screen.find("Pad_Bag/");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(BagPageRoad, TheBagPageShowsTheStacksLocksThePastTheOpenCountAndAsksForTheTidy) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_page.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string page = BagPart(screens.front());
    ASSERT_FALSE(page.empty()) << screens.front();
    // Each tab the panel shows (a tab whose system is not open yet is hidden) shows one face, on
    // or off: two faces would lay their two captions on one point.
    const std::string tabs = Node(Node(screens.front(), "Pad_Bag"), "Tabs");
    int shown = 0;
    for (const char* tab : {"AttTog", "BagTog", "ChangeJobTog", "TitleTog"}) {
        const std::string t = Node(tabs, tab);
        if (t.empty()) continue;
        ++shown;
        EXPECT_NE(Node(t, "On").empty(), Node(t, "Off").empty()) << tab << "\n" << t;
    }
    EXPECT_GE(shown, 2) << tabs;
    EXPECT_NE(Node(page, "CountLabel").find("\"3/20\""), std::string::npos) << page;
    const std::string items = Node(page, "Items");
    ASSERT_FALSE(items.empty()) << page;
    // The three stacks fill the first cells; the cells from 20 on carry the lock.
    const std::string counts[] = {"3", "99", "99"};
    for (int i = 0; i < 3; ++i) {
        const std::string cell = Node(items, std::to_string(i));
        EXPECT_NE(cell.find("sprite \"icon_1001\""), std::string::npos) << cell;
        EXPECT_NE(cell.find("label \"" + counts[i] + "\""), std::string::npos) << cell;
    }
    EXPECT_EQ(Node(items, "3").find("icon_"), std::string::npos) << Node(items, "3");
    // Both backgrounds are drawn from the common atlas the cell template gives.
    for (int i : {0, 3, 19})
        EXPECT_TRUE(e2e::DrawsFrom(Node(items, std::to_string(i)), "物品框", "Common_Atlas")) << Node(items, std::to_string(i));
    for (int i : {20, 22, 29})
        EXPECT_TRUE(e2e::DrawsFrom(Node(items, std::to_string(i)), "锁", "Common_Atlas")) << Node(items, std::to_string(i));
    // The locked cell 22 offers the three cells up to it; bought and confirmed, one request for 3.
    const auto buy = Payloads(BagSession::kOpenBackPackGrid);
    ASSERT_EQ(buy.size(), 1u) << err;
    EXPECT_EQ(buy[0], (std::vector<uint8_t>{0x08, 0x03}));
    // The answer (23 cells) opens them.
    const std::string after = BagPart(screens[1]);
    EXPECT_NE(Node(after, "CountLabel").find("\"3/23\""), std::string::npos) << after;
    const std::string cellsAfter = Node(after, "Items");
    for (int i : {20, 22}) EXPECT_EQ(Node(cellsAfter, std::to_string(i)).find("sprite \"锁\""), std::string::npos) << i;
    EXPECT_NE(Node(cellsAfter, "23").find("sprite \"锁\""), std::string::npos);

    // One tidy request for the bag (Location 1).
    const auto tidy = Payloads(kTidyBackPack);
    ASSERT_EQ(tidy.size(), 1u) << err;
    EXPECT_EQ(tidy[0], (std::vector<uint8_t>{0x08, 0x01}));
}

// The purchase tip's count takes a finger: its tap opens the number keypad over the tip, a finger
// between its keys meets its body (not the mask around it, which closes it) and changes nothing,
// the keys set the count within the cells offered, and the purchase asks for that many.
TEST_F(BagPageRoad, TheCellPurchaseCountOpensTheKeypadAndBuysTheCountTyped) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_cell_keypad.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string keypad = Node(screens[0], "ToolNumKeyBoard");
    ASSERT_FALSE(keypad.empty()) << "the count's tap opens the keypad\n" << screens[0];
    EXPECT_FALSE(Node(keypad, "2").empty()) << keypad;
    EXPECT_FALSE(Node(screens[0], "ToolOpenBox").empty()) << "the tip stays under the keypad\n" << screens[0];
    EXPECT_EQ(Node(screens[1], "ToolNumKeyBoard"), keypad) << "a finger between the keys keeps it as it was\n"
                                                           << screens[1];
    EXPECT_FALSE(Node(screens[1], "ToolOpenBox").empty()) << screens[1];
    const std::string tip = Node(screens[2], "ToolOpenBox");
    EXPECT_TRUE(Node(screens[2], "ToolNumKeyBoard").empty()) << "confirmed, the keypad closes\n" << screens[2];
    EXPECT_NE(Node(tip, "Input").find("label \"2\""), std::string::npos) << tip;
    const auto buy = Payloads(BagSession::kOpenBackPackGrid);
    ASSERT_EQ(buy.size(), 1u) << err;
    EXPECT_EQ(buy[0], (std::vector<uint8_t>{0x08, 0x02}));
}

// A finger's drag on a grid: the cell lies below the clip (or is not yet made) until the finger
// drags the grid up; then a finger reaches it, and its tap buys the cells up to it (one request).
// A cell whose edge already shows above the clip is reached at its visible part before the drag
// (outOfReachFirst false); one wholly below it or not yet made is not.
void DragBringsTheCellWithinReach(const std::string& err, const std::string& cell,
                                  const std::vector<std::vector<uint8_t>>& buys, uint8_t cells,
                                  bool outOfReachFirst = true) {
    const std::string aim = "aim: " + cell + ": ";
    const size_t before = err.find(aim), after = err.find(aim, before + 1);
    ASSERT_NE(before, std::string::npos) << err;
    if (outOfReachFirst) EXPECT_NE(err.compare(before + aim.size(), 7, "reached"), 0) << err.substr(before, 200);
    ASSERT_NE(after, std::string::npos) << err;
    EXPECT_EQ(err.compare(after + aim.size(), 7, "reached"), 0) << err.substr(after, 200);
    ASSERT_EQ(buys.size(), 1u) << err;
    EXPECT_EQ(buys[0], (std::vector<uint8_t>{0x08, cells}));
}

TEST_F(BagPageRoad, AFingersDragOnTheBagGridBringsItsLockedCellsWithinReach) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_drag.txt", &out, &err), 0) << err << "\n" << out;
    DragBringsTheCellWithinReach(err, "UI Root/Pad_Bag/BagPage/BagScroll/Items/28",
                                 Payloads(BagSession::kOpenBackPackGrid), 9, false);
}

TEST_F(BagPageRoad, AFingersDragOnTheWarehouseGridBringsItsLockedCellsWithinReach) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_ware_drag.txt", &out, &err), 0) << err << "\n" << out;
    DragBringsTheCellWithinReach(err, "UI Root/Pad_Bag/BagPage/LeftStoreHousePage/StoreScroll/Items/40",
                                 Payloads(BagSession::kStorageBuy), 1);
}

// A type tab scrolls the grid back to its start: cell 0, dragged out of the clip, is within a
// finger's reach again after the tabs' taps.
TEST_F(BagPageRoad, ATypeTabScrollsTheDraggedGridBackToItsFirstCell) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_tab_scroll.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::string aim = "aim: UI Root/Pad_Bag/BagPage/BagScroll/Items/0: ";
    std::vector<std::string> aims;
    for (size_t at = err.find(aim); at != std::string::npos; at = err.find(aim, at + 1))
        aims.push_back(err.substr(at + aim.size(), err.find('\n', at) - at - aim.size()));
    ASSERT_EQ(aims.size(), 3u) << err;
    EXPECT_EQ(aims[0], "reached");
    EXPECT_NE(aims[1], "reached") << "the drag took cell 0 out of reach";
    EXPECT_EQ(aims[2], "reached") << out;
    // Back at the start the first cell holds the first stack (3 of item 1001) again.
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string first = Node(Node(BagPart(screens[1]), "Items"), "0");
    EXPECT_NE(first.find("sprite \"icon_1001\""), std::string::npos) << first;
    EXPECT_NE(first.find("label \"3\""), std::string::npos) << first;
}

TEST_F(BagPageRoad, TheWornClothesShowTheirIconAndAFingerOnTheirSlotOpensTheirTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_worn.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The clothes 1005 in slot 2 draw their item row's icon from its atlas, beside the sword's.
    const std::string worn = Node(BagPart(screens[0]), "LeftEquip");
    ASSERT_FALSE(worn.empty()) << screens[0];
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(worn, "Slot2"), "Icon"), "icon_150003", "AllIcon_Atlas")) << worn;
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(worn, "Slot0"), "Icon"), "icon_1002", "AllIcon_Atlas")) << worn;
    // Their item tip names them and shows the same icon.
    const std::string tip = Node(screens[1], "ToolTipItem");
    EXPECT_NE(tip.find("布衣"), std::string::npos) << screens[1];
    EXPECT_TRUE(e2e::DrawsFrom(tip, "icon_150003", "AllIcon_Atlas")) << tip;
    // The header's combat-score marks are pictures of the score font: the mark and the digits.
    const std::string reads = e2e::LabelReads(Node(tip, "ItemType"));
    EXPECT_EQ(reads.rfind("战力", 0), 0u) << Node(tip, "ItemType");
    EXPECT_EQ(reads.find("(zl"), std::string::npos) << reads;
    EXPECT_GT(reads.size(), std::string("战力").size()) << "the score's digits follow the mark";
}

}  // namespace
