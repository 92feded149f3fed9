#include <gtest/gtest.h>

#include "features/pet/panel/Pet_UpStar.h"

namespace {

TEST(PetUpStar, UniversalItemCoversOnlyTheShortage) {
    struct Case { int32_t need, have, universalId, universalHeld; bool sent; int32_t cost, universal; };
    const Case cases[] = {
        {10, 6, 7100, 4, true, 6, 4},    // the universal item fills the four missing
        {10, 6, 7100, 3, false, 0, 0},   // still one short
        {10, 12, 7100, 9, true, 10, 0},  // enough held: no universal item spent
        {10, 6, 0, 9, false, 0, 0},      // no universal item on this star
    };
    for (const Case& c : cases) {
        auto got = Pet_UpStar::RequestCounts(c.need, c.have, c.universalId, c.universalHeld);
        ASSERT_EQ(got.has_value(), c.sent) << c.have << " " << c.universalHeld;
        if (got) {
            EXPECT_EQ(got->cost, c.cost);
            EXPECT_EQ(got->universal, c.universal);
        }
    }
}

}  // namespace
