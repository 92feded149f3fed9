// Items bound to a place: away from it the player travels first; at it the first use only
// offers the item, the second uses it (a treasure map behind its 2.7 s bar, one at a time);
// the blood-pool answer restarts the main screen's cooldown.
#include <gtest/gtest.h>

#include <optional>

#include "features/bag/BagUseLinks.h"
#include "features/role/RoleHandlers.h"
#include "features_bag_use/BagStoreFixture.h"
#include "protocol/proto/role.pb.h"

namespace {

// The map id serves both as the place of the treasure maps and as the map the player starts on.
constexpr int32_t kTreasureMap = 17100, kPlaceItem = 1102, kMap = 3;

class BagUsePlaces : public baguse_test::BagStore {
protected:
    void SetUp() override {
        BagStore::SetUp();
        Items(kColumns,
              "17100,藏宝图,1,0,2,2,1000,17001,1,0,0,0,0,0,1,0,0,\n"
              "1102,传送符,1,0,2,2,1000,1102,1,0,0,0,0,0,1,0,0,");
        // The links read the fixture's members at each call, so a test moves the player by
        // assigning to map or position between two uses.
        BagUseLinks::CurrentMapId = [this] { return map; };
        BagUseLinks::MainPlayerPosition = [this]() -> std::optional<engine::Vector3> { return position; };
        // The transfer finishes at once: the continuation runs inside the call, so a walk that
        // follows it is already recorded when UseItem returns. The current map stays as the test
        // set it.
        BagUseLinks::MapTransfer = [this](int32_t mapId, std::function<void()> then) {
            transfers.push_back(mapId);
            then();
        };
        BagUseLinks::WalkToUsePlace = [this](int32_t mapId, int32_t x, int32_t y, int32_t bagId) {
            walks.push_back({mapId, x, y, bagId});
        };
    }
    // The links capture this fixture, so they are emptied before it goes away.
    void TearDown() override {
        BagUseLinks::CurrentMapId = nullptr;
        BagUseLinks::MainPlayerPosition = nullptr;
        BagUseLinks::MapTransfer = nullptr;
        BagUseLinks::WalkToUsePlace = nullptr;
        BagStore::TearDown();
    }
    // The place is stored at 25 to a world unit: 250 / 25 = 10 and 500 / 25 = 20. The default
    // position is thus half a unit off on both axes, which still counts as being there.
    BagItemPtr TreasureMap(int32_t bagId, int32_t num) {
        BagItemPtr item = Put(Store().BagItemPackIndexs, bagId, kTreasureMap, num);
        item->UseMapid = kMap;
        item->UsePosX = 250;  // 10 world units
        item->UsePosY = 500;  // 20 world units
        return item;
    }

    int32_t map = kMap;
    engine::Vector3 position{10.5f, 0.0f, 20.5f};
    std::vector<int32_t> transfers;
    std::vector<std::array<int32_t, 4>> walks;
};

TEST_F(BagUsePlaces, ATreasureMapAtItsPlaceIsOfferedThenDugBehindTheBar) {
    BagPacks& s = Store();
    const BagItemPtr item = TreasureMap(301, 3);
    s.UseItem(item, 1, 0);
    EXPECT_TRUE(s.IsShowBagItem(301));
    EXPECT_TRUE(ui.barActions.empty());
    // The item has already been offered here, so it is the count of 2 that keeps the bar away; the
    // same call with 1 opens it.
    s.UseItem(item, 2, 0);
    EXPECT_TRUE(ui.barActions.empty()) << "more than one map at a time";
    s.UseItem(item, 1, 0);
    ASSERT_EQ(ui.barActions.size(), 1u);
    EXPECT_TRUE(Uses().empty()) << "nothing before the bar has run";
    // Running the recorded action plays the part of the bar reaching its end, and only then does
    // the request go out, for one map of the stack of 3.
    ui.barActions[0]();
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, 1}}));
    EXPECT_TRUE(walks.empty());
}

TEST_F(BagUsePlaces, AwayFromThePlaceThePlayerTravelsAndNothingIsUsed) {
    BagPacks& s = Store();
    const BagItemPtr item = TreasureMap(301, 1);
    position = {14.0f, 0.0f, 20.0f};  // same map, 4 units off
    s.UseItem(item, 1, 0);
    map = 7;  // another map: the transfer first, then the walk
    s.UseItem(item, 1, 0);
    // Both uses end in a walk, but only the one from map 7 asks for a transfer. The walk gets the
    // stored 250 and 500, not world units.
    EXPECT_EQ(transfers, (std::vector<int32_t>{kMap}));
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_EQ(walks[1], (std::array<int32_t, 4>{kMap, 250, 500, 301}));
    EXPECT_TRUE(Uses().empty());
    EXPECT_FALSE(s.IsShowBagItem(301));
}

// No use place is set on this item, so being on map 9 causes no transfer. The first call only
// marks it as shown; the second sends the full count of 2.
TEST_F(BagUsePlaces, AnItemThatNeverTravelsIsOfferedFirstAndUsedSecond) {
    BagPacks& s = Store();
    const BagItemPtr item = Put(s.BagItemPackIndexs, 302, kPlaceItem, 2);
    map = 9;
    s.UseItem(item, 2, 0);
    EXPECT_TRUE(Uses().empty());
    EXPECT_TRUE(transfers.empty());
    s.UseItem(item, 2, 0);
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{302, 2}}));
}

TEST_F(BagUsePlaces, AutomaticUseTakesTheMapOfThisMapFirstAndStopsWithoutMaps) {
    BagPacks& s = Store();
    const BagItemPtr elsewhere = TreasureMap(301, 1);
    // The map with the lower bag id points to map 8, so plain bag order would pick 301 and fail
    // the check.
    elsewhere->UseMapid = 8;
    TreasureMap(302, 1);
    role.AutoUseTreasureMap(true);
    s.AutoUseTreatureMap();
    EXPECT_TRUE(s.IsShowBagItem(302)) << "the map of the current map goes first";
    EXPECT_TRUE(walks.empty());
    // With the bag emptied, the next automatic run switches the role's setting off by itself.
    s.BagItemPackIndexs.Clear();
    s.AutoUseTreatureMap();
    EXPECT_FALSE(role.AutoUseTreasureMap());
}

TEST_F(BagUsePlaces, TheBloodPoolAnswerRestartsTheCooldown) {
    Com::Message::S_USE_BLOOD msg;
    msg.set_cdtime(1767225660);
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SUseBloodHandler h;
    // The answer goes through the handler's own parsing, and the time must reach the role
    // unchanged, with one 39200 message posted.
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8622);
    h.action();
    EXPECT_EQ(role.BloodCdNew, 1767225660);
    EXPECT_EQ(ui.Count(39200), 1);
}

}  // namespace
