/*
 * Drives the engine's virtual clock by hand, tries names against the relative path check, and logs
 * through a capture and a sink. AdvanceReal adds real seconds, BeginFrame turns them into a frame,
 * and TakeFixedSteps returns the steps that frame owes, so no result depends on the speed of the
 * machine.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace {

TEST(Clock, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        double frame;
        int frames;
        int expectedSteps;
    };
    // A fixed step is 0.02 s. At double speed a 0.02 s frame counts as 0.04 s and gives two steps;
    // the capped frame of a third of a second holds 16 whole steps (0.32 s).
    const Case cases[] = {
        {1.0f, 0.02, 10, 10},   // one step a frame
        {1.0f, 0.1, 3, 15},     // five steps a frame
        {0.0f, 0.1, 3, 0},      // paused: none
        {2.0f, 0.02, 10, 20},   // double speed
        {1.0f, 1.0, 1, 16},     // capped at a third of a second
    };
    for (const auto& c : cases) {
        engine::VirtualClock clock;
        clock.SetTimeScale(c.scale);
        clock.BeginFrame();  // first frame has no length
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            clock.AdvanceReal(c.frame);
            clock.BeginFrame();
            steps += clock.TakeFixedSteps();
        }
        EXPECT_EQ(steps, c.expectedSteps) << "scale " << c.scale << " frame " << c.frame;
    }
}

TEST(Clock, WallClockFollowsRealTimeAndZone) {
    engine::VirtualClock clock(1000);
    clock.SetTimeZoneOffsetSeconds(8 * 3600);
    clock.AdvanceReal(1.5);
    // The clock starts at 1000 ms but advances in seconds: 1000 + 1.5 * 1000 = 2500.
    EXPECT_EQ(clock.WallUtcMillis(), 2500);
    EXPECT_EQ(clock.WallLocalMillis(), 2500 + 8 * 3600 * 1000LL);
}

TEST(Paths, SafeRelativeNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Only a whole ".." segment is refused: "..a/b" passes, while "a/.." fails although it would
    // end where it began.
    const Case cases[] = {
        {"a.res", true},         {"dir/a.res", true},    {"", false},        {"../a", false},
        {"a/../../b", false},    {"/etc/passwd", false}, {"C:/x", false},    {"a\\b", false},
        {"..", false},           {"a/..", false},        {"..a/b", true},    {"./a", true},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::paths::IsSafeRelativeName(c.name), c.safe) << c.name;
}

TEST(Log, CaptureSeesLinesAndSinksDoNotRecurse) {
    engine::LogCapture cap;
    int id = engine::AddLogSink([](engine::LogLevel, std::string_view, std::string_view) {
        engine::LogError("from inside a sink");  // dropped, never recursive
    });
    engine::LogErrorF("bad frame length {}", 3);
    engine::RemoveLogSink(id);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "bad frame length 3"));
    EXPECT_FALSE(cap.Contains("from inside a sink"));
}

}  // namespace
