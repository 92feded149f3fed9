/*
 * Needs a replay result above 3, so 3 itself fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(UpdateGameConfigFuzz, ReplaysTheCorpus) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/update_gameconfig/corpus"), 3);
}
