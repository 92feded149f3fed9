/*
 * Fails if replaying the web corpus returns 0 or less.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(WebResponseFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/web/corpus"), 0);
}
