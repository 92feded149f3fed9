#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"

namespace {

// Other threads post while the main thread runs frames; every task runs once, on the main
// thread, in each poster's order.
TEST(MainThreadQueue, PostsFromOtherThreadsWhileFramesRun) {
    engine::testing::RuntimeFixture rt;
    const auto mainId = std::this_thread::get_id();
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> wrongThread{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i)
                engine::Runtime::PostToMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++wrongThread;
                    seen[size_t(t)].push_back(i);
                });
        });
    go = true;
    // The posters run at the machine's pace: waited for by the wall clock (seconds).
    engine::Runtime::PumpUntil(
        [&] {
            size_t total = 0;
            for (auto& s : seen) total += s.size();
            return total == size_t(kThreads * kEach);
        },
        30);
    for (auto& th : posters) th.join();
    rt.Frames(1);
    EXPECT_EQ(wrongThread.load(), 0);
    for (auto& s : seen) {
        ASSERT_EQ(s.size(), size_t(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[size_t(i)], i);
    }
}

}  // namespace
