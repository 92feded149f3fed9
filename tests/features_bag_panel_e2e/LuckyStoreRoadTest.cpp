// The built game_client on map 1 against the login service and the bag session whose lucky
// store holds three won slots (item 1002 x 1, item 1001 x 2, item 1001 x 5): the store button of
// the bag page opens the store window, which asks for the store and shows the slots in the first
// cells with "3/240"; a tap on the first cell opens its item tip with the take-out, which
// asks for that slot (11) and the answer drops it ("2/240"); the tidy button asks for the tidy
// and shows the answer's order; taking everything asks with slot 0 and empties the cells
// ("0/240"); the close button hides the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace lucky_store_road {

using e2e::Node;

using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;

class LuckyStoreRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; });
        peers::WorldSession::Install(game);
        BagSession::Install(game, [] { return kServerMs; });
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
};

// The dump's lines of the store window.
std::string Store(const std::string& screen) { return Node(screen, "LuckyWareHouse"); }

struct Cell {
    const char* icon;   // nullptr: an empty cell
    const char* count;  // nullptr: a single item, no count shown
};

void ExpectCells(const std::string& store, const std::vector<Cell>& cells) {
    const std::string list = Node(store, "ItemList");
    ASSERT_FALSE(list.empty()) << store;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string cell = Node(list, std::to_string(i));
        ASSERT_FALSE(cell.empty()) << i << "\n" << list.substr(0, 2000);
        if (!cells[i].icon) {
            EXPECT_EQ(cell.find("icon_"), std::string::npos) << i << "\n" << cell;
            continue;
        }
        EXPECT_NE(cell.find(std::string("sprite \"") + cells[i].icon + "\""), std::string::npos) << i << "\n" << cell;
        if (cells[i].count)
            EXPECT_NE(cell.find(std::string("label \"") + cells[i].count + "\""), std::string::npos) << i << "\n"
                                                                                                     << cell;
    }
}

TEST_F(LuckyStoreRoad, TheBagPageOpensTheLuckyStoreWhichTakesOneTidiesTakesAllAndCloses) {
    std::string out, err;
    ASSERT_EQ(RunClient("lucky_store.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;

    // Opened: one store request, the three slots in the server's order, "3/240".
    EXPECT_EQ(Payloads(BagSession::kGetLuckyStore).size(), 1u) << err;
    const std::string opened = Store(screens[0]);
    ASSERT_FALSE(opened.empty()) << screens[0];
    EXPECT_NE(Node(opened, "NumLab").find("\"3/240\""), std::string::npos) << opened;
    ExpectCells(opened, {{"icon_1002", nullptr}, {"icon_1001", "2"}, {"icon_1001", "5"}, {nullptr, nullptr}});

    // The first cell's tip offered the take-out (the script tapped it): slot 11 (field 1 = 11); the
    // answer drops it from the store.
    const auto take = Payloads(BagSession::kTakeLuckyItem);
    ASSERT_EQ(take.size(), 2u) << err;
    EXPECT_EQ(take[0], (std::vector<uint8_t>{0x08, 11}));
    const std::string taken = Store(screens[2]);
    EXPECT_NE(Node(taken, "NumLab").find("\"2/240\""), std::string::npos) << taken;
    ExpectCells(taken, {{"icon_1001", "2"}, {"icon_1001", "5"}, {nullptr, nullptr}});

    // Tidied: one tidy request; the answer's order (by item id) is shown.
    EXPECT_EQ(Payloads(BagSession::kTidyLuckyStore).size(), 1u) << err;
    const std::string tidied = Store(screens[3]);
    EXPECT_NE(Node(tidied, "NumLab").find("\"2/240\""), std::string::npos) << tidied;
    ExpectCells(tidied, {{"icon_1001", "2"}, {"icon_1001", "5"}});

    // Everything taken: slot id 0 (an empty message), every cell empty, "0/240".
    EXPECT_TRUE(take[1].empty());
    const std::string emptied = Store(screens[4]);
    EXPECT_NE(Node(emptied, "NumLab").find("\"0/240\""), std::string::npos) << emptied;
    ExpectCells(emptied, {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}});

    // Closed: the window is gone from the screen, the bag page stays.
    EXPECT_TRUE(Store(screens[5]).empty()) << Store(screens[5]);
    EXPECT_FALSE(Node(screens[5], "BagPage").empty());
}

// The store's cells are laid out one by one, five to a row, 48 rows: a finger's drag on them
// moves the list, so the cells past the first screen come within a finger's reach, and after a
// drag back a tap on the first cell still takes that cell (its tip's take-out asks for slot 11).
TEST_F(LuckyStoreRoad, AFingersDragOnTheCellsScrollsTheStoreAndATapAfterItTakesTheRightCell) {
    std::string out, err;
    ASSERT_EQ(RunClient("lucky_store_scroll.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // Before the drag: the first cell shows its item; row 8's cell lies below the clip.
    const std::string before = Store(screens[0]);
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_NE(before.find("\"icon_1002\""), std::string::npos) << before;
    // Dragged up by four rows: the first cell left the clip at the top, row 8's came in.
    const std::string after = Store(screens[1]);
    ASSERT_FALSE(after.empty()) << screens[1];
    EXPECT_EQ(after.find("\"icon_1002\""), std::string::npos) << after;
    const std::vector<std::string> far = e2e::Aims(err, "UI Root/Pad_Bag/BagPage/LuckyWareHouse/Scroll/ItemList/35");
    ASSERT_EQ(far.size(), 2u) << err;
    EXPECT_NE(far[0], "reached") << "row 8 lies below the clip before the drag";
    EXPECT_EQ(far[1], "reached") << "a finger reaches row 8 after the drag";
    // Dragged back, a tap on the first cell took that cell: its slot, 11, was asked for.
    const auto take = Payloads(BagSession::kTakeLuckyItem);
    ASSERT_EQ(take.size(), 1u) << err;
    EXPECT_EQ(take[0], (std::vector<uint8_t>{0x08, 11}));
}

}  // namespace lucky_store_road
