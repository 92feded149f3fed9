/*
 * Replays the saved verdict replies with mutations; zero seeds fail the test.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"

TEST(ChatCheckReplyFuzz, ReplaysSeedsAndTheirMutations) {
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/chat_check_reply/corpus"), 0);
}
