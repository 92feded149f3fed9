#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/FrameTimerHeap.h"
#include "common/TimerHeap.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using Tavik::Util::FrameTimerHeap;
using Tavik::Util::TimerHeap;

class TimerHeapTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        TimerHeap::Reset();
        FrameTimerHeap::Reset();
        TimerHeap::Tick();  // starts the heap's stopwatch
    }
    void TearDown() override {
        TimerHeap::Reset();
        FrameTimerHeap::Reset();
        engine::SetClock(prev_);
    }
    // Advances real time by whole milliseconds and ticks once.
    void TickAfter(int ms) {
        clock_->AdvanceReal(ms / 1000.0);
        TimerHeap::Tick();
    }
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
};

TEST_F(TimerHeapTest, RepeatingTimerCatchesUpOnMissedIntervals) {
    TickAfter(1000);
    ASSERT_EQ(TimerHeap::Now(), 1000u);
    std::vector<uint32_t> fired;
    TimerHeap::AddTimer(100, 50, [&] { fired.push_back(TimerHeap::Now()); });
    TickAfter(300);
    EXPECT_EQ(fired.size(), 4u);  // due 1101, 1151, 1201, 1251
    TickAfter(49);                // clock 1349: 1301 is due
    EXPECT_EQ(fired.size(), 5u);
}

TEST_F(TimerHeapTest, OneShotsIdsAndDeletion) {
    int a = 0, b = 0;
    uint32_t id = TimerHeap::AddTimer(0, -5, [&] { ++a; });  // negative interval: once
    EXPECT_EQ(id, 1u);
    TimerHeap::Tick();
    EXPECT_EQ(a, 0);  // due 1 ms after the add
    TickAfter(1);
    TickAfter(100);
    EXPECT_EQ(a, 1);
    TimerHeap::DelTimer(id);      // already fired: nothing
    TimerHeap::DelTimer(12345);   // never existed: nothing
    uint32_t self = 0;
    self = TimerHeap::AddTimer(0, 1, [&] {
        ++b;
        TimerHeap::DelTimer(self);  // deletes itself; no catch-up firings follow
    });
    TickAfter(20);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(TimerHeap::Count(), 0);
    TimerHeap::Reset();
    EXPECT_EQ(TimerHeap::AddTimer(5, 0, [] {}), 1u);  // ids restart
}

TEST_F(TimerHeapTest, TypedArgumentsAndAddsDuringATick) {
    std::vector<std::pair<int, std::string>> got;
    int inner = 0;
    TimerHeap::AddTimer<int, std::string>(
        0, 0, [&](int n, std::string s) {
            got.emplace_back(n, s);
            TimerHeap::AddTimer(0, 0, [&] { ++inner; });  // never fires within the same tick
        },
        7, "seven");
    TickAfter(5);
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{7, "seven"}}));
    EXPECT_EQ(inner, 0);
    TickAfter(5);
    EXPECT_EQ(inner, 1);
    engine::LogCapture cap;
    EXPECT_EQ(TimerHeap::AddTimer(0, 0, std::function<void()>()), 0u);  // no action: refused
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TimerHeapTest, FrameHeapReadsRealTimeAtEveryStep) {
    clock_->AdvanceReal(2.0);
    int fired = 0, chained = 0;
    FrameTimerHeap::AddTimer(99, 0, [&] {
        ++fired;
        FrameTimerHeap::AddTimer(10, 0, [&] { ++chained; });
        clock_->AdvanceReal(0.5);  // real time moves during the tick
    });
    FrameTimerHeap::Tick();
    EXPECT_EQ(fired, 0);
    clock_->AdvanceReal(0.1);
    FrameTimerHeap::Tick();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(chained, 1);  // already due when the clock was read again
}

// Records of fired and deleted timers come back to the pool and are handed out again; a reused
// block starts as a new record (its own action, its own argument values).
TEST_F(TimerHeapTest, RecordsOfEndedTimersAreReusedAsNewOnes) {
    namespace pool = Tavik::Util::timer_pool;
    if (!pool::Keeping()) GTEST_SKIP() << "returned blocks are not kept in this build";
    std::vector<std::string> seen;
    TimerHeap::AddTimer<std::string, int>(0, 0, [&](std::string s, int n) { seen.push_back(s + std::to_string(n)); },
                                          std::string("first-with-a-long-text-that-is-not-kept-inline-"), 1);
    const uint32_t gone = TimerHeap::AddTimer(50, 0, [&] { seen.push_back("deleted"); });
    TickAfter(10);
    TimerHeap::DelTimer(gone);
    const std::size_t free = pool::FreeCount();
    ASSERT_GE(free, 2u);
    TimerHeap::AddTimer<int>(0, 0, [&](int n) { seen.push_back("second" + std::to_string(n)); }, 2);
    TimerHeap::AddTimer(5, 0, [&] { seen.push_back("third"); });
    EXPECT_EQ(pool::FreeCount(), free - 2);  // both came from the free list
    TickAfter(10);
    TickAfter(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"first-with-a-long-text-that-is-not-kept-inline-1", "second2", "third"}));
    EXPECT_EQ(pool::FreeCount(), free);
}

// A burst of timers leaves at most the pool's keep on its free list; the rest goes back.
TEST_F(TimerHeapTest, ABurstOfEndedTimersKeepsAtMostThePoolsRoom) {
    namespace pool = Tavik::Util::timer_pool;
    if (!pool::Keeping()) GTEST_SKIP() << "returned blocks are not kept in this build";
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < pool::kKeep + 100; ++i) ids.push_back(TimerHeap::AddTimer(1000, 0, [] {}));
    for (uint32_t id : ids) TimerHeap::DelTimer(id);
    EXPECT_EQ(pool::FreeCount(), pool::kKeep);
}
