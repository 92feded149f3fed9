/*
 * Requires the replay of the verified_reply corpus to return more than 0.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(VerifiedReplyFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/verified_reply/corpus"), 0);
}
