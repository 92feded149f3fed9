#include <benchmark/benchmark.h>

#include "../BenchBrief.h"

#include "common/GameEvents.h"
#include "common/TimerHeap.h"
#include "engine/Clock.h"

#include <memory>

namespace {

struct Sink {
    int64_t sum = 0;
    void OnInt(int v) { sum += v; }
};

// Goal: 10 million triggers of an event with one listener in under 0.5 s.
void BM_GameEventTrigger10M(benchmark::State& state) {
    Sink s;
    auto cb = GameCallBack<int>::Bind<&Sink::OnInt>(&s);
    GameEvents::AddGameEvent(eGameEventTypes::CheckSubmitTaskEvent, cb);
    const int triggers = bench_brief::Size(10'000'000, 100'000);
    for (auto _ : state) {
        for (int i = 0; i < triggers; ++i) GameEvents::TriggerCheckEvent(eGameEventTypes::CheckSubmitTaskEvent, i);
        benchmark::DoNotOptimize(s.sum);
    }
    GameEvents::RemoveGameEvent(eGameEventTypes::CheckSubmitTaskEvent, cb);
}
BENCHMARK(BM_GameEventTrigger10M)->Unit(benchmark::kMillisecond);

// Goal: adding and firing 1 million timers in under 0.5 s, the way the game uses the heap:
// a thousand ticks, each adding a thousand timers and firing those that are due.
void BM_TimerHeapAddFire1M(benchmark::State& state) {
    auto clock = std::make_shared<engine::VirtualClock>();
    auto prev = engine::SetClock(clock);
    int64_t fired = 0;
    const int ticks = bench_brief::Size(1000, 20);
    for (auto _ : state) {
        Tavik::Util::TimerHeap::Reset();
        Tavik::Util::TimerHeap::Tick();
        for (int tick = 0; tick < ticks; ++tick) {
            for (uint32_t i = 0; i < 1000; ++i) Tavik::Util::TimerHeap::AddTimer(i % 40, 0, [&fired] { ++fired; });
            clock->AdvanceReal(0.02);
            Tavik::Util::TimerHeap::Tick();
        }
        clock->AdvanceReal(1.0);
        Tavik::Util::TimerHeap::Tick();
    }
    benchmark::DoNotOptimize(fired);
    engine::SetClock(prev);
}
BENCHMARK(BM_TimerHeapAddFire1M)->Unit(benchmark::kMillisecond);

// No goal: a million timers pending at once (bounded by the heap's memory traffic).
void BM_TimerHeapMillionPending(benchmark::State& state) {
    auto clock = std::make_shared<engine::VirtualClock>();
    auto prev = engine::SetClock(clock);
    int64_t fired = 0;
    const uint32_t pending = bench_brief::Size(1'000'000u, 20'000u);
    for (auto _ : state) {
        Tavik::Util::TimerHeap::Reset();
        Tavik::Util::TimerHeap::Tick();
        for (uint32_t i = 0; i < pending; ++i) Tavik::Util::TimerHeap::AddTimer(i % 1000, 0, [&fired] { ++fired; });
        clock->AdvanceReal(2.0);
        Tavik::Util::TimerHeap::Tick();
    }
    benchmark::DoNotOptimize(fired);
    engine::SetClock(prev);
}
BENCHMARK(BM_TimerHeapMillionPending)->Unit(benchmark::kMillisecond);


}  // namespace
