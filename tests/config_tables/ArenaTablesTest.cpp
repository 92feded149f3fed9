// Achievement lookups and their parsed rewards and requirements.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_achievement.h"

using namespace config_tables_test;

namespace {

TEST(Achievement, FirstRowByScanParsedTextsOfTheLast) {
    auto c = Build<T_base_achievementContainer, T_base_achievement>(
        "AIM_ID,NAME,REWARD_INFO,REQUIRE_VALUE\n"
        "1,first,\"0,1001,2;x,3\",\"a,,b\"\n"
        "2,empty,,\n"
        "1,second,\"1,2;;3\",c\n");
    // Two rows share id 1. GetAchievement scans the list and stops at the first, while the
    // dictionary holds the last, so the two answers differ.
    EXPECT_EQ(c->GetAchievement(1)->NAME, "first");
    EXPECT_EQ(c->dic.Get(1)->NAME, "second");
    EXPECT_EQ(c->GetAchievement(3), nullptr);
    ASSERT_NE(c->GetReward(1), nullptr);
    // The parsed reward also comes from the last row. Semicolons separate groups and commas
    // numbers; the empty middle group becomes a single 0.
    EXPECT_EQ(*c->GetReward(1), (std::vector<std::vector<int32_t>>{{1, 2}, {0}, {3}}));
    // An empty text gives one group with a 0, not an empty list.
    EXPECT_EQ(*c->GetReward(2), (std::vector<std::vector<int32_t>>{{0}}));
    EXPECT_EQ(*c->GetRequirValue(1), (std::vector<std::string>{"c"}));
    EXPECT_EQ(*c->GetRequirValue(2), (std::vector<std::string>{""}));
    EXPECT_EQ(c->GetReward(3), nullptr);
    EXPECT_EQ(c->GetRequirValue(3), nullptr);
}

}  // namespace
