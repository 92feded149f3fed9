// One-key feeding's mix and the progress text as pure rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "features/pet/panel/Pet_Feed.h"

namespace {

using Food = Pet_Feed::Food;
using Portion = Pet_Feed::Portion;

// The favourite is portioned first wherever it stands in the list, and its bonus counts in
// thousandths: 100 with bonus 500 is worth 150, so six make 900 of the 1000 and one plain food of
// 100 covers the rest. The other foods follow in list order.
TEST(OneKeyFoods, FavouriteFirstWithItsBonusThenTheOthersInOrder) {
    struct Case {
        const char* name;
        int32_t need, bonus, favourite;
        // A food is its id, the count held and the experience of one piece. A held count of 0
        // yields no portion, which leaves the favourite as the last usable food in the third case.
        std::vector<Food> foods;
        std::vector<Portion> expected;
    } const cases[] = {
        {"bonus 500: favourite x6 leaves 100, one plain food fills it",
         1000, 500, 7, {{1, 5, 100}, {7, 10, 100}, {2, 2, 300}}, {{7, 6, true}, {1, 1, false}}},
        {"a favourite that would overshoot is not used and feeds as an ordinary food",
         100, 500, 7, {{7, 10, 200}, {1, 5, 50}}, {{7, 1, false}}},
        {"a favourite that would overshoot and is the last food is used exactly once",
         100, 500, 7, {{1, 0, 50}, {7, 10, 200}}, {{7, 1, true}}},
        {"an ordinary food that would overshoot is still used once", 30, 0, 0, {{1, 4, 100}}, {{1, 1, false}}},
        {"the last food tops up the remainder", 250, 0, 0, {{1, 4, 100}}, {{1, 3, false}}},
        {"a food's count bounds its portion", 1000, 0, 0, {{1, 2, 100}, {2, 3, 100}}, {{1, 2, false}, {2, 3, false}}},
        {"nothing needed: nothing fed", 0, 0, 0, {{1, 4, 100}}, {}},
        {"an empty bag: an empty list", 500, 0, 0, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pet_Feed::OneKeyFoods(c.need, c.bonus, c.favourite, c.foods), c.expected) << c.name;
}

// Every case gives the worthless food id 1, so one warning text fits them all. Food 2 must still
// cover the need of 100 by itself: two pieces give 80, so a third is taken and 120 is fed.
TEST(OneKeyFoods, FoodsWithoutAPositiveValueAreLeftOutAndLogged) {
    struct Case {
        const char* name;
        int32_t favourite;
        std::vector<Food> foods;
        std::vector<Portion> expected;
    } const cases[] = {
        {"value 0", 0, {{1, 3, 0}, {2, 3, 40}}, {{2, 3, false}}},
        {"no item row", 0, {{1, 3, std::nullopt}, {2, 3, 40}}, {{2, 3, false}}},
        {"a favourite worth nothing", 1, {{1, 3, 0}, {2, 3, 40}}, {{2, 3, false}}},
        {"only worthless foods", 0, {{1, 3, 0}}, {}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a warning logged by an earlier case from satisfying
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(Pet_Feed::OneKeyFoods(100, 0, c.favourite, c.foods), c.expected) << c.name;
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "food 1 has no experience value")) << c.name;
    }
}

// 228 of 500 is 45.6 and rounds to 46; 1 of 8 is 12.5 and must give 13, which rounding halves to
// even would not. A maximum of zero or below reads as full.
TEST(OneKeyFoods, ProgressTextIsTheWholePercentOrFullWithoutAMaximum) {
    struct Case {
        int32_t cur, max;
        std::string text;
    } const cases[] = {{0, 0, "100%"}, {5, -1, "100%"}, {228, 500, "46%"}, {1, 8, "13%"}, {0, 10, "0%"}, {10, 10, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(Pet_Feed::ProgressText(c.cur, c.max), c.text) << c.cur << "/" << c.max;
}

}  // namespace
