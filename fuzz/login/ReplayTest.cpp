/*
 * Replays the login corpus, then checks number reading and date arithmetic directly against fixed
 * results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "../FuzzReplay.h"
#include "common/DateTime.h"
#include "session/JsonFields.h"
#include "engine/Log.h"

TEST(LoginFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/login/corpus"), 0);
}

// The faults fuzzing found in reading a reply, as plain results (the corpus cases show them
// only under the sanitizers).
TEST(LoginFuzz, NumbersBeyondTheRangeReadAsZero) {
    using corv::jsonfields::AsInt;
    // An int64_t ends near 9.22e18, so 9.3e18 lies just past it and gives 0. Fractions are cut
    // toward zero, and the exact maximum comes through unchanged.
    struct Case {
        nlohmann::json value;
        int64_t expected;
    } cases[] = {
        {4.4e19, 0}, {-1e300, 0}, {9.3e18, 0}, {1.9, 1}, {-1.9, -1}, {"12", 12}, {true, 1}, {nullptr, 0},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases) EXPECT_EQ(AsInt(c.value), c.expected) << c.value.dump();
}

TEST(LoginFuzz, OpeningDatesBeyondTheCalendarStopAtItsEnds) {
    const common::DateTime start(0);
    EXPECT_EQ(start.AddSeconds(1e18).Year(), 9999);
    EXPECT_EQ(start.AddSeconds(1e18).Date().Year(), 9999);
    EXPECT_EQ(start.AddSeconds(-1e18).Year(), 1);
    EXPECT_EQ(start.AddSeconds(-1e18).Date().Year(), 1);
    // These seconds fit an int64_t, but as milliseconds they come to about 1.77e19, which does
    // not.
    EXPECT_EQ(start.AddSeconds(17672540888888888.0).Year(), 9999);
    EXPECT_EQ(start.AddSeconds(86400.5).WallMillis(), 86400500);
}
