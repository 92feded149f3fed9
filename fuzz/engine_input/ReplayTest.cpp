/*
 * Replays the engine_input corpus with logs captured; a zero count fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(InputScriptFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/engine_input/corpus"), 0);
}
