/*
 * Replays the engine_template corpus with logs captured; a zero count fails.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"
#include "engine/Log.h"

TEST(TemplateFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/engine_template/corpus"), 0);
}
