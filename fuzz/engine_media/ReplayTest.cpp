/*
 * Replays the engine_media corpus with logs captured; a zero count fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(MediaAssetFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/engine_media/corpus"), 0);
}
