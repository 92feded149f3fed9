// Sorting the friend list (online first, then level), done on every read of a relation list by
// the social panel and its rows. Goal: 500 friends sorted within 0.5 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "features/social/SocialData.h"

namespace {

void BM_SortFiveHundredFriends(benchmark::State& state) {
    SocialData social("", "");
    BuddyList shuffled;
    for (uint32_t i = 0; i < 500; ++i) {
        auto b = std::make_shared<msg_buddy>();
        b->fcid = 10000 + i;
        b->online = int32_t((i * 7) % 3 == 0);
        b->lvl = (i * 37) % 90 + 1;
        shuffled.push_back(b);
    }
    for (auto _ : state) {
        state.PauseTiming();
        social.buddy_friend_list = shuffled;
        state.ResumeTiming();
        benchmark::DoNotOptimize(social.getBuddyList(SocialData::kFriendList));
    }
}
BENCHMARK(BM_SortFiveHundredFriends)->Unit(benchmark::kMicrosecond);

}  // namespace
