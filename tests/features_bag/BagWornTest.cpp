// Worn equipment: the full list and its containers, the five-element sums, put-on answers, the
// expiry check on the virtual clock, and the equipment offers of the new-item notice.
#include <string>
#include <vector>

#include "BagFixture.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "protocol/proto/equip.pb.h"

namespace {

using namespace Com::Message;
using bagtest::BagFixture;

// Exercises worn equipment by feeding the bag store server messages or direct calls, then reading
// back its containers, sent requests, pops and log. WornList delivers a whole worn list as message
// 6202, and DueSends counts the expiry requests sent so far. The expiry test depends on the server
// second fixed in SetUp, because item times are compared with that clock as Advance moves it.
class BagWorn : public BagFixture {
protected:
    // A server second well inside the 32-bit expiry times, half a second in.
    static constexpr int64_t kNow = 1'700'000'000;
    void SetUp() override {
        BagFixture::SetUp();
        // The clock takes milliseconds. The extra 500 keeps it off a second boundary, so ten steps
        // of 0.1 land near kNow + 1.5 and small float errors cannot change the whole second.
        TimerManager::Main().SetServerTime(kNow * 1000 + 500);
    }
    void WornList(std::vector<PlayerBackpackMsg> records) {
        S_EQUIPMENT_GET_LIST m;
        for (auto& r : records) *m.add_backpacklist() = r;
        Apply(6202, m);
    }
    size_t DueSends() const {
        size_t n = 0;
        // Only the exact request for item 401 counts: field 1, length 2, then the varint 91 03,
        // which is 0x11 + 3 * 128 = 401. A request naming another id or several ids adds nothing.
        for (const std::string& s : Sends()) n += s == "send C_EQUIPMENT_DUE 0A 02 91 03";
        return n;
    }
};

TEST_F(BagWorn, AFullListFillsTheThreeContainersAndSumsTheSignets) {
    engine::LogCapture log;
    // One record per case: 401 goes to the main body, 402 to the suit, 403 and 404 to the signets.
    // 405 carries item 99999 and must turn up in none of the three key lists.
    WornList({Rec(401, 1002, 1, 0, 1), Rec(402, 7501, 1, 0, 2), Rec(403, 1101, 1, 0, 3), Rec(404, 1102, 1, 0, 4),
              Rec(405, 99999, 1, 0, 5)});
    EXPECT_EQ(Bag().EquipmentPackIndexs.Keys(), std::vector<int32_t>{401});
    EXPECT_EQ(Bag().SuitEquipmentPackIndexs.Keys(), std::vector<int32_t>{402});
    EXPECT_EQ(Bag().SignetEquipmentPackIndexs.Keys(), (std::vector<int32_t>{403, 404}));
    EXPECT_TRUE(Bag().haveLoadEquip());
    const BagPacks::EquipRef weapon = Bag().GetItemInfoFromBody(401);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->posType, PositionType::Body);
    EXPECT_EQ(weapon->ItemIndex, 1) << "the slot as the server gives it";
    // "1,5;2,3" and "1,4;7": attribute 1 sums 9, attribute 2 sums 3; the piece "7" is skipped.
    EXPECT_EQ(Bag().EqpFiveAttDic.GetOr(1), 9);
    EXPECT_EQ(Bag().EqpFiveAttDic.GetOr(2), 3);
    EXPECT_EQ(Bag().EqpFiveAttDic.size(), 2u);
    EXPECT_TRUE(log.Contains("has no value"));
    EXPECT_EQ(Posted(39665), 1u);

    // The refresh puts even a suit piece into the main body.
    S_SYN_PLAYER_EQUIP refresh;
    *refresh.add_backpacklist() = Rec(402, 7501, 1, 0, 2);
    Apply(6205, refresh);
    EXPECT_TRUE(Bag().EquipmentPackIndexs.ContainsKey(402));
}

TEST_F(BagWorn, OneTimerAsksEverySecondWhileAnExpiredItemIsWorn) {
    PlayerBackpackMsg timed = Rec(401, 1002, 1, 0, 1);
    timed.set_avoidtime(int32_t(kNow));
    WornList({timed});
    WornList({timed});  // a second list starts no second timer
    Bag().CheckIsDue();
    EXPECT_EQ(DueSends(), 0u) << "expiring this very second is not expired yet";
    // Ten steps of 0.1 make one second, so the item is now past its time. A second timer left by
    // the repeated list would make this count 2.
    Advance(10, 0.1f);
    EXPECT_EQ(DueSends(), 1u);
    Advance(10, 0.1f);
    EXPECT_EQ(DueSends(), 2u);

    // A new store (back to role selection): the old role's items are asked for no more.
    BagPacks::Renew();
    // Three more seconds would raise the running total from 2 to 5 if the old timer still asked
    // for 401.
    Advance(30, 0.1f);
    EXPECT_EQ(DueSends(), 2u);
}

TEST_F(BagWorn, PutOnAnswersSwapTheItemsAndAHighSlotAsksItsMenu) {
    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> bag;
    *bag.Add() = Rec(5, 1002, 1, 1, 3);
    *bag.Add() = Rec(7, 1008, 1, 1, 4);
    *bag.Add() = Rec(8, 1008, 1, 1, 6);
    *bag.Add() = Rec(9, 1001, 1, 1, 8);
    Bag().GetBagData(bag, false);
    WornList({Rec(6, 1002, 1, 0, 1)});
    // Both handles are taken before the answer arrives, so the later comparisons prove that the
    // objects themselves changed containers and were not rebuilt.
    const BagItemPtr incoming = Bag().GetItemDataByBackId(5);
    const BagPacks::EquipRef outgoing = Bag().GetItemInfoFromBody(6);

    S_EQUIPMENT_PUT_ON on;
    on.set_playerbackpackid(5);
    on.set_equipmentid(6);
    on.set_pos(1);
    Apply(6206, on);
    EXPECT_EQ(Bag().GetItemInfoFromBody(5), incoming) << "the same object moves";
    EXPECT_EQ(incoming->posType, PositionType::Body);
    EXPECT_EQ(incoming->ItemIndex, 1);
    EXPECT_EQ(Bag().GetItemDataByBackId(6), outgoing);
    EXPECT_EQ(outgoing->posType, PositionType::Bag);
    EXPECT_EQ(outgoing->ItemIndex, 3) << "into the cell the other one left";

    // Only menu 125 answers with a text. Slot 70 must pop exactly that text, while slot 69 must
    // pop nothing.
    BagPacksHooks::IsMenuAuthorityOpened = [](int32_t menu) { return menu == 125 ? "未开放" : "-1"; };
    Clear();
    Bag().OnEquipmentPutOn(7, 0, 70, 0);
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop 未开放"});
    Clear();
    Bag().OnEquipmentPutOn(8, 0, 69, 0);
    EXPECT_TRUE(Pops().empty());
    // The hook is static and would outlive this test, so it is cleared before other tests run.
    BagPacksHooks::IsMenuAuthorityOpened = nullptr;

    engine::LogCapture log;
    Bag().OnEquipmentPutOn(9, 0, 2, 0);
    EXPECT_TRUE(log.Contains("this item may config error!!!")) << "a generic item is not worn";
    EXPECT_TRUE(Bag().GetItemDataByBackId(9));
}

TEST_F(BagWorn, AnEquipmentOfferReplacesOnlyALowerScore) {
    const BagItemPtr held = BagItem::Create(BagItemType::Equement, 1003);
    Bag().showItemList = {held};
    // A separate object of the same item, so the pointer comparison below can tell keeping the
    // first from replacing it on a tie.
    Bag().AddEquipToShowEquipList(BagItem::Create(BagItemType::Equement, 1003));
    ASSERT_EQ(Bag().showItemList.size(), 1u);
    EXPECT_EQ(Bag().showItemList[0], held) << "100 against 100 keeps the first";
    const BagItemPtr better = BagItem::Create(BagItemType::Equement, 1004);
    Bag().AddEquipToShowEquipList(better);
    ASSERT_EQ(Bag().showItemList.size(), 1u);
    EXPECT_EQ(Bag().showItemList[0], better) << "101 replaces it";
    Bag().AddEquipToShowEquipList(BagItem::Create(BagItemType::Equement, 1002));
    EXPECT_EQ(Bag().showItemList.size(), 2u) << "another sub type is appended";
}

}  // namespace
