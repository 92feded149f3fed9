/*
 * Replays the update_lists corpus; a result of 3 or less fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(UpdateListsFuzz, ReplaysTheCorpus) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/update_lists/corpus"), 3);
}
