#include <gtest/gtest.h>

#include <vector>

#include "config/tables/T_base_pet_level.h"
#include "features/pet/panel/Pet_UpLevel.h"

namespace {

T_base_pet_level Row(int32_t base, int32_t level, int32_t exp, int32_t zz) {
    T_base_pet_level r;
    r.PET_BASE_ID = base;
    r.LEVEL = level;
    r.NEED_EXP = exp;
    r.NEED_PET_ZZ = zz;
    return r;
}

TEST(PetUpLevel, CostRoundsUp) {
    struct Case { int32_t exp, rate, cost; };
    for (const Case c : {Case{1001, 50, 51}, Case{1000, 50, 50}, Case{0, 50, 0}, Case{1, 1, 1}})
        EXPECT_EQ(Pet_UpLevel::CostOf(c.exp, c.rate), c.cost) << c.exp;
}

// Costs that come out whole are not rounded up past themselves (a division in floating point
// first makes 70 x 100 / 1000 a little over 7); one experience more rounds up.
TEST(PetUpLevel, ExactCostsStayWhole) {
    struct Case { int32_t exp, rate, cost; };
    for (const Case c : {Case{70, 100, 7}, Case{140, 50, 7}, Case{550, 100, 55}, Case{71, 100, 8},
                         Case{2000000000, 1000, 2000000000}})
        EXPECT_EQ(Pet_UpLevel::CostOf(c.exp, c.rate), c.cost) << c.exp << " at " << c.rate;
}

TEST(PetUpLevel, SliderReadsMaxOnlyWhenBothAreZero) {
    EXPECT_EQ(Pet_UpLevel::SliderText(0, 0), "max");
    EXPECT_EQ(Pet_UpLevel::SliderText(0, 120), "0/120");
    EXPECT_EQ(Pet_UpLevel::SliderText(30, 120), "30/120");
}

TEST(PetUpLevel, OneLevelAcrossAndWithinTheGate) {
    T_base_pet_level cur = Row(305, 10, 50, 1), same = Row(305, 11, 100, 1), gated = Row(305, 11, 100, 2);
    EXPECT_EQ(Pet_UpLevel::OneLevelExp(&cur, &same, 30), 70);
    EXPECT_EQ(Pet_UpLevel::OneLevelExp(&cur, &gated, 30), 70);
    EXPECT_EQ(Pet_UpLevel::OneLevelExp(&cur, &gated, 120), 0);
    EXPECT_EQ(Pet_UpLevel::OneLevelExp(nullptr, &same, 30), 0);
}

TEST(PetUpLevel, MaxWalkStopsAboveTheRoleLevelOrAddsTheGateRow) {
    std::vector<T_base_pet_level> table = {Row(305, 10, 50, 1), Row(305, 11, 100, 1), Row(305, 12, 200, 1),
                                           Row(305, 13, 300, 1), Row(305, 14, 400, 2), Row(999, 11, 7, 1)};
    std::vector<const T_base_pet_level*> rows;
    for (const auto& r : table) rows.push_back(&r);
    // Role level 12: rows 11 and 12, then row 13 above the role's level ends the walk.
    EXPECT_EQ(Pet_UpLevel::MaxLevelExp(rows, 305, 10, 12, 20), 600 - 20);
    // Role level 20: every row of the gate, then once the first row behind it.
    EXPECT_EQ(Pet_UpLevel::MaxLevelExp(rows, 305, 10, 20, 0), 100 + 200 + 300 + 400);
    // No current row: nothing to pay.
    EXPECT_EQ(Pet_UpLevel::MaxLevelExp(rows, 305, 9, 20, 0), 0);
}

}  // namespace
