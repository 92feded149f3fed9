// The mall's item index by page, exchange shops by type, the market's sub-types, and the
// recharge and VIP tables' keys.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_level_invest.h"
#include "config/tables/T_base_pay_reward.h"
#include "config/tables/T_base_shop.h"
#include "config/tables/T_base_trade_market.h"
#include "config/tables/T_base_vip.h"
#include "config/tables/T_base_vip_privilege.h"

using namespace config_tables_test;

namespace {

// ShopItemIDList leads from a page to an item and from there to a SHOP_ID. The first offer wins:
// item 2001 on page 1 is sold by shops 1 and 2, and 1 is kept. The same item on page 2 has its own
// entry.
TEST(Shop, FirstOfferOfAnItemOnAPage) {
    auto c = Build<T_base_shopContainer, T_base_shop>(
        "SHOP_ID,PAGE,ITEM_ID\n"
        "1,1,2001\n"
        "2,1,2001\n"
        "3,1,\"2001,2002\"\n"
        "4,2,2001\n"
        "5,1,\n"
        "1,3,2005\n");
    EXPECT_EQ(c->ShopItemIDList.Keys(), (std::vector<int32_t>{1, 2, 3}));
    const auto& page1 = *c->ShopItemIDList.Find(1);
    EXPECT_EQ(page1.Keys(), (std::vector<int32_t>{2001, 0}));
    EXPECT_EQ(*page1.Find(2001), 1);
    EXPECT_EQ(*page1.Find(0), 3) << "several ids, and then an empty text, read as item 0";
    EXPECT_EQ(*c->ShopItemIDList.Find(2)->Find(2001), 4);
    EXPECT_EQ(page1.Find(2002), nullptr);
    EXPECT_EQ(c->ShopItemIDList.Find(4), nullptr);
    EXPECT_EQ(c->dict.Get("1")->PAGE, 3) << "dict keeps the last row of a repeated id";
    // Pages 1 and 3 both lead to SHOP_ID 1, but dict holds just the page 3 row for that id. Going
    // from the page 1 entry through dict therefore ends at the offer on page 3.
    EXPECT_EQ(*c->ShopItemIDList.Find(3)->Find(2005), 1);
}

// dicType is kept by type and then shop id, with the first row of each pair: 10 stays for type 6
// although 20 follows. dict goes by shop id alone and takes the last row, the 30 of type 8.
TEST(ExchangeShop, FirstRowPerTypeLastInDict) {
    auto c = Build<T_base_exchange_shopContainer, T_base_exchange_shop>(
        "SHOP_ID,TYPE,LIMIT_NUM\n1,6,10\n1,6,20\n2,8,1\n1,8,30\n");
    EXPECT_EQ(c->dict.Get(1)->LIMIT_NUM, 30);
    EXPECT_EQ(c->dicType.Keys(), (std::vector<int32_t>{6, 8}));
    EXPECT_EQ((*c->dicType.Find(6)->Find(1))->LIMIT_NUM, 10);
    // Shop ids within a type stay in file order, 2 before 1, and are not sorted.
    EXPECT_EQ(c->dicType.Find(8)->Keys(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(c->dicType.Find(9), nullptr);
}

// Joins the comma-separated sub-types of all rows and keeps the first occurrence of each: "3,5"
// and "5,7" give 3, 5, 7. A part that is not a number, or an empty text, counts as 0, which is
// also listed once. A table without rows gives an empty list.
TEST(TradeMarket, SubTypesOnceInFirstOrder) {
    struct Case {
        const char* rows;
        std::vector<int32_t> subtypes;
    } cases[] = {
        {"1,\"3,5\"\n2,\"5,7\"\n", {3, 5, 7}},
        {"1,\n2,\n", {0}},
        {"1,\"1,2;;3\"\n", {1, 0}},  // ";" is no separator here: "2;;3" is not a number
        {"", {}},
    };
    for (const Case& k : cases) {
        auto c = Build<T_base_trade_marketContainer, T_base_trade_market>(std::string("ID,ITEM_SUBTYPE\n") + k.rows);
        EXPECT_EQ(c->SubTypeList(), k.subtypes) << k.rows;
    }
}

// The key type differs from table to table: the VIP levels are found by number, the other three
// tables by decimal text.
TEST(PayAndVip, TextAndNumberKeys) {
    auto pay = Build<T_base_pay_rewardContainer, T_base_pay_reward>("ID,PAY_NUM\n7,100\n");
    EXPECT_EQ(pay->dict.Get("7")->PAY_NUM, 100);
    auto vip = Build<T_base_vipContainer, T_base_vip>("VIP_LEVEL,VIP_EXP\n3,300\n");
    EXPECT_EQ(vip->dict.Get(3)->VIP_EXP, 300);
    auto pri = Build<T_base_vip_privilegeContainer, T_base_vip_privilege>("VIP_LEVEL,ARENA_NUM\n3,5\n");
    EXPECT_EQ(pri->dict.Get("3")->ARENA_NUM, 5);
    // LEVEL may repeat here without failing the load. list keeps both rows, but dict keeps the
    // last, so the row with TYPE 1 can be reached through list alone.
    auto inv = Build<T_base_level_investContainer, T_base_level_invest>("LEVEL,TYPE\n30,1\n30,2\n");
    EXPECT_EQ(inv->list.size(), 2u);
    EXPECT_EQ(inv->dict.Get("30")->TYPE, 2);
}

}  // namespace
