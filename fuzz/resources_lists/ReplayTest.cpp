/*
 * Replays the resources_lists corpus; a count below four fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(ResourceListsFuzz, ReplaysTheCorpus) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/resources_lists/corpus"), 3);
}
