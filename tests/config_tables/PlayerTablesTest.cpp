// Level rows by career and fighting properties.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_player.h"

using namespace config_tables_test;

namespace {

// GetMaxLevel takes the level of a career's last row and does not search for the highest: career 1
// has 60 and then 50, and gives 50. Rows must therefore be in rising order of level within a
// career. An unknown career gives 0.
TEST(Player, CareerRowsAndMaxLevelOfTheLastRow) {
    auto c = Build<T_base_playerContainer, T_base_player>(
        "LEVEL,CAREER\n"
        "60,1\n"
        "1,2\n"
        "50,1\n");
    ASSERT_NE(c->dicSub.Find(1), nullptr);
    EXPECT_EQ(c->dicSub.Find(1)->size(), 2u);
    EXPECT_EQ(c->dicSub.Keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(c->GetMaxLevel(1), 50);
    EXPECT_EQ(c->GetMaxLevel(2), 1);
    EXPECT_EQ(c->GetMaxLevel(3), 0);
    // The key is the level, an underscore and then the career.
    EXPECT_EQ(c->dict.Get("60_1")->LEVEL, 60);
}

TEST(FighterProperty, IsRateOnlyForOneAndTwo) {
    auto c = Build<T_base_fighter_propertyContainer, T_base_fighter_property>(
        "TYPE,IS_RATE\n1,0\n2,1\n3,2\n4,3\n");
    const struct {
        int32_t key;
        bool rate;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, false}};
    for (auto& k : cases) EXPECT_EQ(c->IsRate(k.key), k.rate) << k.key;
    // Both maps lead to the same row object, by number and by text.
    EXPECT_EQ(c->dictInt.Get(3), c->dict.Get("3"));
}

}  // namespace
