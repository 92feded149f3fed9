// The bag store: full lists, the merge and its rank order, the updates of the server, counts.
#include <climits>
#include <vector>

#include "BagFixture.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "features/bag/ItemData.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/bag.pb.h"

namespace {

using namespace Com::Message;
using bagtest::BagFixture;

class BagStore : public BagFixture {};

// The keys come in the order of the pack, so comparing them checks the sorting as well as the
// contents.
std::vector<int32_t> Keys(const BagPacks::ItemPack& pack) { return pack.Keys(); }

TEST_F(BagStore, FullListsSetTheOpenCellsAndReplaceTheBags) {
    S_GET_BACKPACK_LIST first;
    first.set_backpacksize(60);
    *first.add_backpacklist() = Rec(1, 1001, 3, 1);
    *first.add_backpacklist() = Rec(1, 7501, 1, 7);  // the same bag id in three bags
    *first.add_backpacklist() = Rec(1, 1101, 1, 8);
    *first.add_backpacklist() = Rec(2, 99999, 1, 1);  // no item row
    *first.add_backpacklist() = Rec(3, 1001, 1, 4);   // no bag of the store
    // The capture has to exist before the handler runs, or the message about the unknown item
    // would be missed.
    engine::LogCapture log;
    Apply(6002, first);
    EXPECT_EQ(Bag().bagOpenCount(), 60);
    // The change is the new size minus the old one: 60 - 0 here, and 65 - 60 = 5 for the next
    // list.
    EXPECT_EQ(Bag().bagOpenChange, 60);
    EXPECT_TRUE(Bag().needInitBag);
    EXPECT_EQ(Keys(Bag().BagItemPackIndexs), std::vector<int32_t>{1});
    // The location of a record picks its pack, and the packs have separate keys, so bag id 1 can
    // stand in all three at once.
    EXPECT_EQ(Bag().SuitBagItemPackIndexs.size(), 1u);
    EXPECT_EQ(Bag().SignetBagItemPackIndexs.size(), 1u);
    EXPECT_TRUE(log.Contains("item表里没有itemid：99999"));
    const BagItemPtr potion = Bag().GetItemDataByBackId(1);
    ASSERT_TRUE(potion);
    EXPECT_EQ(potion->Num, 3);
    EXPECT_EQ(potion->UseNum, 5) << "the row's ITEM_TIMES";
    EXPECT_EQ(potion->posType, PositionType::Bag);
    EXPECT_EQ(Bag().SignetBagItemPackIndexs.Find(1)->get()->posType, PositionType::SignetBag);
    EXPECT_EQ(Posted(39361), 1u) << "the refresh broadcast";

    // Lowered by hand, so that the check after the second list shows that a later list does not
    // raise it again.
    Bag().needInitBag = false;
    S_GET_BACKPACK_LIST second;
    second.set_backpacksize(65);
    // This list has no records, and since a full list replaces what was held, all three packs end
    // up empty.
    Apply(6002, second);
    EXPECT_EQ(Bag().bagOpenCount(), 65);
    EXPECT_EQ(Bag().bagOpenChange, 5);
    EXPECT_FALSE(Bag().needInitBag);
    EXPECT_EQ(Bag().GetAllItems(), nullptr) << "an empty bag gives none";
    EXPECT_TRUE(Bag().SuitBagItemPackIndexs.empty());
    EXPECT_TRUE(Bag().SignetBagItemPackIndexs.empty());

    S_GET_BACKPACK_LIST broken;
    // The size and the records are judged separately: -3 is refused and reported, while the item
    // beside it is still taken in.
    broken.set_backpacksize(-3);
    *broken.add_backpacklist() = Rec(4, 1001, 1, 1);
    Apply(6002, broken);
    EXPECT_EQ(Bag().bagOpenCount(), 65) << "a size out of range leaves the open cells";
    EXPECT_EQ(Bag().bagOpenChange, 0);
    EXPECT_TRUE(Bag().GetHaveItem(4)) << "the list still applies";
    EXPECT_TRUE(log.Contains("is negative"));
}

TEST_F(BagStore, AMergeOrdersTheBagByRankAndKeepsEqualRanksInPlace) {
    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> list;
    // The bag ids rise in the order of arrival, so a result in another order can only come from
    // the ranks.
    for (auto [id, item] : {std::pair{10, 1001}, {11, 1005}, {12, 1007}, {13, 1002}, {14, 1006}}) *list.Add() = Rec(id, item, 1);
    Bag().GetBagData(list, false);
    // Equipment, then 16000 and 21000 (rank 1), then the two of rank 2 in their order.
    EXPECT_EQ(Keys(Bag().BagItemPackIndexs), (std::vector<int32_t>{13, 11, 14, 10, 12}));
    // A later record updates its item in place; the order stays by rank.
    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> more;
    *more.Add() = Rec(10, 1001, 4);
    *more.Add() = Rec(15, 1003, 1);
    Bag().GetBagData(more, false);
    // Bag id 15 is equipment like 13 and arrived later, so it goes directly behind it and ahead of
    // the lower ranks, not to the end.
    EXPECT_EQ(Keys(Bag().BagItemPackIndexs), (std::vector<int32_t>{13, 15, 11, 14, 10, 12}));
    // The count in a record is the new total: 4 replaces the earlier 1 and is not added to it.
    EXPECT_EQ(Bag().GetItemCount(1001), 4);
}

TEST_F(BagStore, FullUpdatesByTheirOperation) {
    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> held;
    *held.Add() = Rec(1, 1001, 3);
    *held.Add() = Rec(9, 145010, 2);
    Bag().GetBagData(held, false);
    ClearAll();

    S_SYN_PLAYER_BACKPACK equal;
    equal.set_from(1);
    *equal.add_backpacklist() = Rec(1, 1001, 3);
    *equal.add_backpacklist() = Rec(9, 145010, 1);  // the relive item tells its count even going down
    // The potion stays at 3 and the relive item falls from 2 to 1, so neither is a gain, yet the
    // gain event still fires once for the message.
    Apply(6011, equal);
    EXPECT_TRUE(Pops().empty()) << "an equal count is no gain";
    EXPECT_EQ(Posted(40137), 1u);
    EXPECT_EQ(gainEvents, 1);

    ClearAll();
    S_SYN_PLAYER_BACKPACK gain = equal;
    gain.mutable_backpacklist(0)->set_num(5);
    // Takes the relive item out of the copied message, so the pops below come from the potion and
    // the new stack alone.
    gain.mutable_backpacklist()->RemoveLast();
    *gain.add_backpacklist() = Rec(2, 1007, 2);  // not held: the whole count
    Apply(6011, gain);
    // A gain is the new count minus the held one: 5 - 3 = 2 for the potion and 2 - 0 = 2 for the
    // stack that was not held.
    EXPECT_EQ(Pops(), (std::vector<std::string>{"pop 1001,2", "pop 1007,2"}));
    EXPECT_EQ(Bag().GetItemCount(1001), 5);

    ClearAll();
    gain.set_from(FromConstant::OPERATION_BACKPACK_DECOMPOSE);
    // Going from 5 to 8 would be a gain of 3 under an ordinary operation, so the missing pop is
    // due to the operation.
    gain.mutable_backpacklist(0)->set_num(8);
    Apply(6011, gain);
    EXPECT_TRUE(Pops().empty()) << "decomposing merges without tips";
    EXPECT_EQ(Bag().GetItemCount(1001), 8);

    ClearAll();
    S_SYN_PLAYER_BACKPACK destroy;
    destroy.set_from(FromConstant::OPERATION_BACKPACK_DESTORY);
    Apply(6011, destroy);
    EXPECT_EQ(Posted(39361), 1u) << "an empty destroy list still broadcasts";
    *destroy.add_backpacklist() = Rec(2, 1007, 2);
    Apply(6011, destroy);
    EXPECT_EQ(Bag().GetItemDataByBackId(2), nullptr);

    // Gaining the offline-time item takes every waiting offline hint out of the notices.
    Bag().showItemList = {BagItem::Create(BagItemType::Generic, 5011), BagItem::Create(BagItemType::Generic, 5011),
                          Bag().GetItemDataByBackId(1)};
    S_SYN_PLAYER_BACKPACK offline;
    offline.set_from(1);
    *offline.add_backpacklist() = Rec(3, 5010, 1);
    // Called directly instead of through Apply, so the update works on this message object without
    // a trip through bytes.
    Bag().OnUpdateBack(offline);
    for (const BagItemPtr& i : Bag().showItemList) EXPECT_NE(i->ItemId, 5011);
}

// A holy-equipment stack that is held shows no gain when its sync keeps the count; a rise shows
// only the difference.
TEST_F(BagStore, AHeldHolyEquipmentStackIsNoNewGain) {
    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> held;
    *held.Add() = Rec(21, 1001, 3, BagPacks::BAG_LOCATION_HOLYEQIUP);
    // Item 1001 is an ordinary potion; it is the location of the record that sends it to the
    // holy-equipment bag.
    Bag().GetBagData(held, false);
    Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance();
    ASSERT_NE(holy, nullptr);
    // Without this check, a stack that never reached the holy-equipment bag would make the later
    // comparisons meaningless.
    ASSERT_NE(holy->HolyEquipBagItems.Find(21), nullptr);
    ClearAll();
    S_SYN_PLAYER_BACKPACK sync;
    sync.set_from(1);
    *sync.add_backpacklist() = Rec(21, 1001, 3, BagPacks::BAG_LOCATION_HOLYEQIUP);
    Apply(6011, sync);
    EXPECT_TRUE(Pops().empty()) << "the same count again is no gain";
    ClearAll();
    // Three are held, so a count of 5 has to show 5 - 3 = 2.
    sync.mutable_backpacklist(0)->set_num(5);
    Apply(6011, sync);
    EXPECT_EQ(Pops(), (std::vector<std::string>{"pop 1001,2"}));
}

TEST_F(BagStore, GainsByTheirItemAndOperation) {
    struct Case {
        int32_t from, itemId;
        std::vector<std::string> calls;  // the pops and requests of the gain
    };
    const Case cases[] = {
        // An item used on arrival asks to use the whole stack and shows no gain.
        {1, 1201, {"send C_USE_BACKPACK_ITEM 08 07 10 04 20 01"}},
        // A drop shows its gain as the item pop, not as a floating text.
        {FromConstant::KILL_MONSTER_DROP, 1001, {}},
        // An item that goes to the suit bag says so.
        {1, 1009, {"pop 1009,4", "pop textmsg.text52:{0}"}},
    };
    for (const Case& c : cases) {
        // The cases reuse bag id 7, so the store is made anew each time; otherwise a later case
        // would meet a stack that is already held.
        BagPacks::Renew();
        Clear();
        S_SYN_PLAYER_BACKPACK gain;
        gain.set_from(c.from);
        *gain.add_backpacklist() = Rec(7, c.itemId, 4);
        Apply(6011, gain);
        // Pops and sends are gathered in one list to check their order among each other, which
        // Pops and Sends would lose.
        std::vector<std::string> seen;
        for (const std::string& s : calls)
            if (s.rfind("pop ", 0) == 0 || s.rfind("send ", 0) == 0) seen.push_back(s);
        EXPECT_EQ(seen, c.calls) << c.itemId;
        EXPECT_EQ(Bag().GetItemCount(c.itemId), 4) << "merged all the same";
    }
}

TEST_F(BagStore, PartUpdatesAndDeletes) {
    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> held;
    *held.Add() = Rec(1, 1001, 3, 1, 4);
    *held.Add() = Rec(2, 1002, 1, 1, 5);
    Bag().GetBagData(held, false);
    ClearAll();

    S_SYN_PLAYER_BACKPACK_PART empty;
    empty.set_from(FromConstant::BACKPACK_BAG_TO_PETHOME);
    Apply(6021, empty);
    EXPECT_EQ(gainEvents, 1) << "an empty part list still fires its events";
    EXPECT_EQ(Posted(40303), 1u);
    EXPECT_EQ(Posted(39361), 0u) << "and changes nothing";

    ClearAll();
    S_SYN_PLAYER_BACKPACK_PART part;
    part.set_from(1);
    // This pointer leads into the message itself, so changing a field through it later and
    // applying the message again sends the changed record.
    auto* p = part.add_pblist();
    p->set_playerbackpackid(1);
    p->set_itemindex(7);
    p->set_num(2);
    p->set_location(1);
    Apply(6021, part);
    EXPECT_EQ(Bag().GetItemDataByBackId(1)->ItemIndex, 7);
    EXPECT_EQ(Bag().GetItemDataByBackId(1)->Num, 2);
    EXPECT_EQ(Posted(39361), 1u) << "one broadcast per bag record";
    p->set_num(0);
    // A count of 0 in a part record removes the stack instead of leaving an empty one.
    Apply(6021, part);
    EXPECT_EQ(Bag().GetItemDataByBackId(1), nullptr);

    // The pet home takes the object and gives the same one back.
    BagItemPtr home;
    // Stands in for the pet home with room for one item: putting stores it, and taking returns it
    // and leaves the place empty.
    BagPacksHooks::PetHomesChange = [&](bool put, int32_t, const BagItemPtr& item) {
        if (put) home = item;
        return put ? item : std::exchange(home, nullptr);
    };
    // Holding the pointer lets the checks below compare identity, so a copy with equal fields
    // would fail them.
    const BagItemPtr sword = Bag().GetItemDataByBackId(2);
    S_SYN_PLAYER_BACKPACK_PART toHome;
    toHome.set_from(FromConstant::BACKPACK_BAG_TO_PETHOME);
    // The record names the stack by its bag id alone; no count is set, and the operation decides
    // what happens to it.
    toHome.add_pblist()->set_playerbackpackid(2);
    Bag().OnBackBackPart(toHome);
    EXPECT_EQ(Bag().GetItemDataByBackId(2), nullptr);
    EXPECT_EQ(home, sword);
    toHome.set_from(FromConstant::BACKPACK_PETHOME_TO_BAG);
    toHome.mutable_pblist(0)->set_itemindex(9);
    Bag().OnBackBackPart(toHome);
    // The hook captures a local by reference and is static, so it is removed before that local
    // goes out of scope.
    BagPacksHooks::PetHomesChange = nullptr;
    EXPECT_EQ(Bag().GetItemDataByBackId(2), sword);
    EXPECT_EQ(sword->ItemIndex, 9);

    // A delete message with no ids still runs the sale action and its posts.
    ClearAll();
    int sold = 0;
    Bag().SaleItemAciton = [&] { ++sold; };
    Apply(6014, S_SYN_PLAYER_BACKPACK_DELETE());
    EXPECT_EQ(sold, 1);
    // The sale action is for one use: it is cleared once it has run, so the next delete message
    // does not call it again.
    EXPECT_FALSE(Bag().SaleItemAciton);
    EXPECT_EQ(gainEvents, 1);
    EXPECT_EQ(Posted(39941), 1u);
    // The empty delete message does not post 40303, although the empty part list above did.
    EXPECT_EQ(Posted(40303), 0u);
}

TEST_F(BagStore, WarehouseMovesKeepTheCopyRight) {
    S_STORAGE_GET_BACKPACK_LIST ware;
    *ware.add_backpacklist() = Rec(20, 1002, 1, 0, 1);
    *ware.add_backpacklist() = Rec(21, 99999, 1, 0, 2);  // no item row: left out
    Apply(6106, ware);
    ASSERT_EQ(ItemData::Instance().StorageList().size(), 1u);
    // The record came with location 0; it is the storage message that marks the item as lying in
    // the warehouse.
    EXPECT_EQ(ItemData::Instance().StorageList()[0]->posType, PositionType::StoreHouse);
    EXPECT_EQ(ItemData::Instance().StorageList()[0]->type(), BagItemType::Equement);
    Apply(6104, S_TIDY_STORAGE());
    EXPECT_TRUE(ItemData::Instance().StorageList().empty()) << "a tidy answer is the whole new list";

    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> held;
    *held.Add() = Rec(1, 1001, 3, 1, 4);
    Bag().GetBagData(held, false);
    S_SYN_PLAYER_BACKPACK_PART move;
    move.set_from(FromConstant::OPERATION_BACKPACK_BAG2STORAGE);
    auto* p = move.add_pblist();
    p->set_playerbackpackid(1);
    p->set_itemindex(5);
    p->set_num(3);
    Apply(6021, move);
    EXPECT_FALSE(Bag().GetHaveItem(1));
    const BagItemPtr stored = ItemData::Instance().GetWareHouseItem(1);
    ASSERT_TRUE(stored);
    // The moved item takes its new cell from the message, here 5 instead of the 4 it had in the
    // bag.
    EXPECT_EQ(stored->ItemIndex, 5);
    EXPECT_EQ(stored->posType, PositionType::StoreHouse);
    EXPECT_EQ(ItemData::Instance().WareHouseCurNum, 1);

    move.set_from(FromConstant::OPERATION_BACKPACK_STORAGE2BAG);
    // Only the operation and the cell change; the bag id and count are still those of the first
    // move.
    p->set_itemindex(2);
    Apply(6021, move);
    EXPECT_EQ(Bag().GetItemDataByBackId(1), stored) << "the warehouse's object comes into the bag";
    EXPECT_EQ(stored->ItemIndex, 2);
    EXPECT_EQ(stored->posType, PositionType::Bag);
    EXPECT_EQ(ItemData::Instance().GetWareHouseItem(1), nullptr);
    EXPECT_EQ(ItemData::Instance().WareHouseCurNum, 0);

    // A storage list that already holds the stack comes before the move's part message: the
    // move is no second item in the count.
    S_STORAGE_GET_BACKPACK_LIST listed;
    *listed.add_backpacklist() = Rec(7, 1001, 2, 0, 1);
    // The warehouse now knows stack 7, and the bag is given the same stack below, so the following
    // move meets its own id on arrival.
    Apply(6106, listed);
    ASSERT_EQ(ItemData::Instance().WareHouseCurNum, 1);
    held.Clear();
    *held.Add() = Rec(7, 1001, 2, 1, 6);
    Bag().GetBagData(held, false);
    move.set_from(FromConstant::OPERATION_BACKPACK_BAG2STORAGE);
    p->set_playerbackpackid(7);
    Apply(6021, move);
    EXPECT_EQ(ItemData::Instance().WareHouseCurNum, 1);
    EXPECT_EQ(ItemData::Instance().StorageList().size(), 1u);
}

TEST_F(BagStore, OpenedCellsSetTheNextCountdown) {
    config_tables_test::Store<T_base_bag_open>("BagOpenContainer", "CELL_INDEX,TIME\n61,30\n62,0\n");
    struct Case {
        int32_t opened;
        float countdown;
    };
    // The countdown is the TIME of the cell after the last open one. With 60 open, cell 61 gives
    // 30; with 61 open, cell 62 has a TIME of 0; with 62 open there is no row 63. The last two
    // both give -10000.
    for (const Case c : {Case{60, 30}, Case{61, -10000}, Case{62, -10000}}) {
        Apply(6008, [&] {
            S_OPEN_BACKPACK_GRID m;
            m.set_backpacksize(c.opened);
            return m;
        }());
        EXPECT_EQ(Bag().bagOpenCount(), c.opened);
        EXPECT_EQ(Bag().BackPackOpenTime, c.countdown) << c.opened;
    }
    // The change belongs to the last reply alone: 62 - 61 = 1.
    EXPECT_EQ(Bag().bagOpenChange, 1);
    EXPECT_EQ(Posted(39934), 3u);
}

TEST_F(BagStore, CountsAndCostCapacity) {
    role.gold = 5'000'000'000LL;
    // The largest 32-bit value is 2147483647. Cutting 5000000000 to its low 32 bits would show
    // 705032704, a believable but wrong amount, so the count stops at the limit.
    EXPECT_EQ(Bag().GetItemCount(142101), INT32_MAX) << "an amount past 32 bits is not cut to its low bits";
    role.bndyb = 7;
    EXPECT_EQ(Bag().GetItemCount(142102), 7);

    google::protobuf::RepeatedPtrField<PlayerBackpackMsg> held;
    *held.Add() = Rec(1, 1001, 10);
    *held.Add() = Rec(2, 1007, 5000);
    Bag().GetBagData(held, false);
    // The lists hold plain pointers that this test owns, so what is allocated here has to be
    // released at the end.
    auto cost = [](uint32_t tpid, uint32_t cnt) {
        BaseItemInfo* i = BaseItemInfo::Allocate();
        i->tpid = tpid;
        i->cnt = cnt;
        return i;
    };
    std::vector<BaseItemInfo*> three{cost(1001, 3)}, many{cost(1007, 1)}, none, broken{cost(1001, 0), cost(1001, 5)};
    // Ten potions pay a cost of 3 three times, as 10 / 3 is rounded down.
    EXPECT_EQ(Bag().GetMinimum(&three), 3);
    // With 5000 held and a cost of 1 the quotient is 5000, which is limited to 999.
    EXPECT_EQ(Bag().GetMinimum(&many), 999) << "payable 999 times or more is 999";
    // No cost at all and no list give 0, not an unlimited number.
    EXPECT_EQ(Bag().GetMinimum(&none), 0);
    EXPECT_EQ(Bag().GetMinimum(nullptr), 0);
    engine::LogCapture log;
    // The entry with count 0 is left out before the division, and the other gives 10 / 5 = 2.
    EXPECT_EQ(Bag().GetMinimum(&broken), 2) << "a count below 1 is skipped";
    EXPECT_TRUE(log.Contains("skipped"));
    for (auto* l : {&three, &many, &broken})
        for (BaseItemInfo* i : *l) BaseItemInfo::Release(i);

    Bag().bagOpenCount(60);
    // Free cells are counted by stacks and not by items: 60 open cells less the two stacks leaves
    // 58, however many items lie in them.
    EXPECT_EQ(Bag().GetEmptyGrids(), 58);
    EXPECT_FALSE(Bag().IsBagFull());
}

}  // namespace
