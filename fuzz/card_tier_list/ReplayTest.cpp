/*
 * Replays the tier-list corpus with mutations; an unset CORV_SOURCE_DIR fails the test.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(CardTierListFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/card_tier_list/corpus"), 0);
}
