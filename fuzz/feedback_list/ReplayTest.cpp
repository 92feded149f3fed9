/*
 * Replays the feedback_list corpus with logs captured; a count of zero fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(FeedbackListFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/feedback_list/corpus"), 0);
}
