/*
 * Passes only when replaying the uikit corpus returns more than 0.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(UiAssetFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/uikit/corpus"), 0);
}
