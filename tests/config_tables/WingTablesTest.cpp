// Wing pair arrays, wing looks and fashion cost and attribute texts.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_wing.h"
#include "config/tables/T_base_wing_ball.h"
#include "config/tables/T_base_wing_show.h"

using namespace config_tables_test;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

namespace {

TEST(Wing, PairArraysByLevelAndByOrbText) {
    auto w = Build<T_base_wingContainer, T_base_wing>("LEVEL,PRO\n1,\"3,10\"\n1,\"4,20;5\"\n");
    EXPECT_EQ(*w->GetPro(1), (Pairs{{4, 20}, {0, 0}}));
    EXPECT_EQ(w->GetPro(2), nullptr);
    auto b = Build<T_base_wing_ballContainer, T_base_wing_ball>("ID,LEVEL,PRO\n2,7,\"1,1\"\n");
    EXPECT_EQ(*b->GetPro("2_7"), (Pairs{{1, 1}}));
    EXPECT_EQ(b->GetPro("27"), nullptr);
    auto s = Build<T_base_wing_showContainer, T_base_wing_show>("ID,ICON\n5,i\n");
    EXPECT_EQ(s->GetWingData(5)->ICON, "i");
    EXPECT_EQ(s->GetWingData(6), nullptr);
}

TEST(Fashion, CostsAttributesAndLevelCosts) {
    auto f = Build<T_base_fashionContainer, T_base_fashion>("ID,COST_ITEM,PRO\n1,\"1001,2\",\"3,4;5,6\"\n2,,\n");
    EXPECT_EQ((*f->GetFahionCostConfigString(1))[0].dataStr, (std::vector<std::string>{"1001", "2"}));
    EXPECT_EQ(f->GetFahionCostConfigString(3), nullptr);
    EXPECT_EQ(f->GetPros(1)->size(), 2u);
    EXPECT_EQ(&f->GetAllPros(), &f->GetAllPros());
    EXPECT_EQ(f->GetPros(3), nullptr);
    EXPECT_THROW((Build<T_base_fashionContainer, T_base_fashion>("ID\n1\n1\n")), std::exception);
    auto u = Build<T_base_fashion_uplevelContainer, T_base_fashion_uplevel>(
        "FASHION_ID,CURRENT_LEVEL,NEED_ITEM\n1,2,\"7,1\"\n");
    EXPECT_EQ((*u->GetFahionUpLevelCostConfigString(1, 2))[0].dataStr, (std::vector<std::string>{"7", "1"}));
    EXPECT_EQ(u->GetFahionUpLevelCostConfigString(12, 0), nullptr);
}

}  // namespace
