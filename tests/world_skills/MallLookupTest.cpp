// Which mall entry sells an item, as the upgrade page's quick-buy asks it: the second list's
// entry, the first list's once the second's purchase limit is spent, none when neither has it.
#include <gtest/gtest.h>

#include "features/shop/Pad_ShoppingMallData.h"

namespace {

TEST(MallLookup, TheSecondListWinsUntilItsLimitIsSpent) {
    using M = Pad_ShoppingMallData;
    struct Case {
        const char* what;
        bool first, second;
        int32_t limit, bought;
        int32_t shop;
    };
    const Case cases[] = {
        {"neither list", false, false, 0, 0, 0},
        {"first list only", true, false, 0, 0, 11},
        {"second list, no limit", true, true, 0, 5, 22},
        {"second list, limit left", true, true, 3, 2, 22},
        {"second list, limit spent", true, true, 3, 3, 11},
        {"second list only, limit spent", false, true, 3, 3, 22},
    };
    for (const Case& c : cases) {
        M::FirstItemList.clear();
        M::SecondItemList.clear();
        if (c.first) M::FirstItemList[5001] = {11, 0, 0};
        if (c.second) M::SecondItemList[5001] = {22, c.limit, c.bought};
        EXPECT_EQ(M::GetShopIDByItemID(5001), c.shop) << c.what;
    }
    M::FirstItemList.clear();
    M::SecondItemList.clear();
}

}  // namespace
