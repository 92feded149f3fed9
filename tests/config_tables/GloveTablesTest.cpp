// Pair arrays of the tail and glove tables.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantaosuit.h"
#include "config/tables/T_base_tail_addpoint.h"

using namespace config_tables_test;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

namespace {

// Checks the pairs parsed from cells such as "3,10;4,5" and the keys they are found by: one id, or
// suit and level together.
TEST(TailAddPoint, PairArraysLastRowWins) {
    auto c = Build<T_base_tail_addpointContainer, T_base_tail_addpoint>(
        "ID,POINT_PRO\n1,\"3,10;4,x,9;5\"\n2,\n1,\"7,7\"\n");
    // The second row of id 1 replaces all three pairs of the first.
    EXPECT_EQ(*c->GetPro(1), (Pairs{{7, 7}}));
    EXPECT_EQ(*c->GetPro(2), (Pairs{{0, 0}}));
    EXPECT_EQ(c->GetPro(3), nullptr);
}

TEST(Glove, RowPairsAndSuitPairsByTextKey) {
    auto g = Build<T_base_quantaoContainer, T_base_quantao>("ID,PRO\n1,\"3,10;4,x,9;5\"\n");
    // The "x" reads as 0, the third part 9 is ignored, and the lone 5 becomes a pair of zeros.
    EXPECT_EQ(*g->GetPro(1), (Pairs{{3, 10}, {4, 0}, {0, 0}}));
    auto s = Build<T_base_quantaosuitContainer, T_base_quantaosuit>(
        "SUIT_ID,LEVEL,PRO,COST_ITEM\n4,2,\"1,2\",\"1001,3\"\n");
    EXPECT_EQ(*s->GetPro(4, 2), (Pairs{{1, 2}}));
    EXPECT_EQ(*s->GetCost(4, 2), (Pairs{{1001, 3}}));
    EXPECT_EQ(s->GetPro(42, 0), nullptr);
    EXPECT_EQ(s->GetCost(4, 3), nullptr);
}

}  // namespace
