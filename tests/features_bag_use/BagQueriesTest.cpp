// The store's read-only questions: counts over the bags that count, bound and unbound stacks,
// the reused id list, the merged and sorted pet food, the lowest worn score.
#include <gtest/gtest.h>

#include "features_bag_use/BagStoreFixture.h"
#include "items/BaseItemInfo.h"

namespace {

// Pins the answers BagPacks gives about its contents without a server or a screen. SetUp loads a
// small item table, then each test fills bags through Put and the worn list through Wear, and
// compares what the queries return with sums worked out by hand. The stacks are shared with the
// store, so several checks also look back at the bag to show that a query left it alone. The table
// must be loaded before any stack is put in, since type, score and effect are looked up by item
// id.
class BagQueries : public baguse_test::BagStore {
protected:
    void SetUp() override {
        BagStore::SetUp();
        Items(kColumns,
              "1001,小还丹,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,\n"
              "2001,饲料甲,1,0,2,2,1000,5,1,10,1,0,0,0,0,0,0,\n"
              "2002,饲料乙,1,0,2,2,1000,5,1,50,0,0,0,0,0,0,0,\n"
              "3001,戒指,1,0,2,2,6000,300,1,0,0,0,0,0,0,0,0,\"1,300\"\n"
              "3002,宝戒,1,0,2,2,6000,300,1,0,0,0,0,0,0,0,0,\"1,500\"\n"
              "3003,长剑,1,0,2,2,6000,100,1,0,0,0,0,0,0,0,0,\"1,900\"");
    }
};

TEST_F(BagQueries, CountsSumTheBagHolyAndSuitBagsOnly) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 301, 1001, 30, 1);
    Put(s.BagItemPackIndexs, 302, 1001, 20, 0);
    Put(s.SuitBagItemPackIndexs, 701, 1001, 5, 1);
    // Neither the signet bag nor worn items count.
    Put(s.SignetBagItemPackIndexs, 801, 1001, 7);
    Wear(s.EquipmentPackIndexs, 401, 1001, 9);
    // 30 + 20 from the bag and 5 from the suit bag; the 7 and the 9 stay out.
    EXPECT_EQ(s.GetItemNum(1001), 55);
    EXPECT_EQ(s.GetItemNum(4242), 0);
    struct Case {
        int32_t bind, count;
    };
    // Bind 1 gives 30 + 5 = 35, bind 0 gives 20, and -1 ignores binding, so it equals the full
    // count.
    const Case cases[] = {{1, 35}, {0, 20}, {-1, 55}};
    for (const Case& c : cases) EXPECT_EQ(s.GetSpecialItemNum(1001, c.bind), c.count) << c.bind;
    // Three stacks hold the item; the first one in the bag answers.
    EXPECT_EQ(s.GetPlayerBackPackId(1001), 301);
    EXPECT_EQ(s.GetItemNumByPlayerBagId(302), 20);
    // Stack 701 exists in the suit bag with 5 pieces, yet the lookup by stack id finds only the
    // main bag's stacks, unlike GetItemNum.
    EXPECT_EQ(s.GetItemNumByPlayerBagId(701), 0);
}

TEST_F(BagQueries, BoundAndUnboundStacksCountApart) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 301, 1001, 3, 1);
    Put(s.BagItemPackIndexs, 302, 1001, 4, 0);
    EXPECT_EQ(s.GetSpecialItemNum(1001, 1), 3);
    EXPECT_EQ(s.GetSpecialItemNum(1001, -1), 7);
    EXPECT_EQ(s.GetSpecialItemNum(1001, 0), 4);
}

TEST_F(BagQueries, TheIdListIsOneListRefilledByEachCall) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 301, 1001, 1);
    Put(s.BagItemPackIndexs, 302, 2001, 1);
    Put(s.BagItemPackIndexs, 303, 1001, 1);
    const std::vector<int32_t>& first = s.GetPlayerBackPackIds(1001);
    EXPECT_EQ(first, (std::vector<int32_t>{301, 303}));
    const std::vector<int32_t>& second = s.GetPlayerBackPackIds(2001);
    // Both references name the same list, so the second call overwrote the first answer. A caller
    // that needs the ids past the next call must copy them.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, (std::vector<int32_t>{302}));
}

TEST_F(BagQueries, PetFoodMergesByIdAndSortsByEffectValue) {
    BagPacks& s = Store();
    const BagItemPtr a1 = Put(s.BagItemPackIndexs, 301, 2001, 5);
    Put(s.BagItemPackIndexs, 302, 2002, 2);
    Put(s.BagItemPackIndexs, 303, 2001, 4);
    const auto food = s.GetAllItemBySubType(5);
    ASSERT_EQ(food.size(), 2u);
    // Higher effect first: 50 comes before 10, although 2001 was put in earlier.
    EXPECT_EQ(food[0]->ItemId, 2002);
    EXPECT_EQ(food[0]->Num, 2);
    EXPECT_EQ(food[1]->ItemId, 2001);
    // 5 + 4 merged; the entry keeps the id of the first stack, 301.
    EXPECT_EQ(food[1]->Num, 9);
    EXPECT_EQ(food[1]->PlayerBackpackID, 301);
    // Copies: the bag's stack keeps its count.
    EXPECT_EQ(a1->Num, 5);
    EXPECT_NE(food[1].get(), a1.get());
    // A sub type listed twice counts twice; only rows with PT 1 or more count by PT.
    const auto twice = s.GetItemIdsBySubType({5, 5});
    // (5 + 4) x 2 listings = 18, and 2 x 2 = 4 for the other food.
    EXPECT_EQ(twice.GetOr(2001), 18);
    EXPECT_EQ(twice.GetOr(2002), 4);
    const auto byPt = s.GetItemIdsByPt();
    EXPECT_EQ(byPt.size(), 1u);
    EXPECT_EQ(byPt.GetOr(2001), 9);
    // The pet lists' sort keeps the bag as it was.
    const auto sorted = s.GetAllItemBySubTypeEquip(5);
    // Unlike GetAllItemBySubType, this one leaves the two stacks of 2001 apart.
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->ItemId, 2002);
    EXPECT_EQ(s.BagItemPackIndexs.Keys(), (std::vector<int32_t>{301, 302, 303}));
}

TEST_F(BagQueries, WornQueriesTakeTheLowestScoreAndMarkOnlyWornItems) {
    BagPacks& s = Store();
    Wear(s.EquipmentPackIndexs, 401, 3001);
    Wear(s.EquipmentPackIndexs, 402, 3002, 3);
    Wear(s.EquipmentPackIndexs, 403, 3002, 1);
    const BagItemPtr bagSword = Put(s.BagItemPackIndexs, 301, 3003, 1);
    const BagItemType bagKind = bagSword->bagType;
    // The lowest of 300, 500 and 500. The sword's 900 lies in the bag, so sub type 100 has nothing
    // worn and scores 0.
    EXPECT_EQ(s.GetEquipTotalScoreBySubType(300), 300);
    EXPECT_EQ(s.GetEquipTotalScoreBySubType(100), 0);
    // Two worn entries, but 3 + 1 = 4 pieces in the next check.
    EXPECT_EQ(s.GetEquipCountFromBody(3002), 2);
    EXPECT_EQ(s.GetEquipItemNum(3002), 4);
    EXPECT_TRUE(s.GetHaveEquipItem(300, 3001));
    EXPECT_FALSE(s.GetHaveEquipItem(100, 3001));

    const auto all = s.GetAllItemByType(6000);
    ASSERT_EQ(all.size(), 4u);
    // The bag's sword leads and keeps its own bagType; the three worn pieces follow, marked as
    // worn.
    EXPECT_EQ(all[0]->ItemId, 3003);
    EXPECT_EQ(all[0]->bagType, bagKind);
    for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i]->bagType, BagItemType::Equement);
    // A type with no worn items marks nothing.
    const BagItemPtr potion = Put(s.BagItemPackIndexs, 302, 1001, 1);
    const BagItemType potionKind = potion->bagType;
    const auto potions = s.GetAllItemByType(1000);
    ASSERT_EQ(potions.size(), 1u);
    EXPECT_EQ(potions[0]->bagType, potionKind);
}

TEST_F(BagQueries, CostsAreCountedSafelyAndCurrenciesStayInRange) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 301, 1001, 30);
    Put(s.BagItemPackIndexs, 302, 2001, 5000);
    auto cost = [](uint32_t tpid, uint32_t cnt) {
        BaseItemInfo* info = BaseItemInfo::Allocate();
        info->tpid = tpid;
        info->cnt = cnt;
        return info;
    };
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        int32_t times;
    };
    // The scarcest entry decides: 30 / 7 rounds down to 4, which beats 5000 / 1.
    const Case cases[] = {
        {{{1001, 7}}, 4},
        {{{1001, 7}, {2001, 1}}, 4},
        {{{2001, 1}}, 999},          // payable 5000 times: capped, not unpayable
        {{{1001, 0}, {2001, 2}}, 999},  // the zero count is skipped, not divided by
        {{{1001, 0}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        std::vector<BaseItemInfo*> list;
        for (const auto& [id, cnt] : c.entries) list.push_back(cost(id, cnt));
        EXPECT_EQ(s.GetMinimum(&list), c.times) << c.entries.size();
        // The list owns what Allocate handed out, so it is released after every case.
        BaseItemInfo::Release(&list);
    }
    EXPECT_EQ(s.GetMinimum(nullptr), 0);
    // A currency past the 32-bit range counts as the largest count, not as its low bits.
    role.yb = 3000000000LL;
    // Cut to 32 bits, 3,000,000,000 would turn into -1,294,967,296.
    EXPECT_EQ(s.GetItemCount(142106), 2147483647);
}

}  // namespace
