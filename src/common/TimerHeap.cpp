#include "common/TimerHeap.h"

#include <atomic>

#include "common/TimerQueueHeaps.h"
#include "engine/Clock.h"

namespace Tavik::Util {

struct TimerHeapTag {};

namespace {
std::atomic<uint32_t> gTick{0};
// The stopwatch: real time of the last tick; unset until the first tick.
std::atomic<bool> gWatchRunning{false};
std::atomic<double> gWatchStart{0};
}  // namespace

template <>
uint32_t BasicTimerHeap<TimerHeapTag>::Now() {
    return gTick.load();
}

CORV_TIMER_HEAP_COMMON_MEMBERS(TimerHeapTag)

template <>
void BasicTimerHeap<TimerHeapTag>::Tick() {
    double now = engine::Time().RealNow();
    if (gWatchRunning.load()) {
        // Whole elapsed milliseconds; the fraction is dropped with each restart.
        double elapsedMs = (now - gWatchStart.load()) * 1000.0;
        uint64_t whole = elapsedMs > 0 ? uint64_t(elapsedMs) : 0;
        gTick.store(gTick.load() + uint32_t(whole));
    }
    gWatchStart.store(now);
    gWatchRunning.store(true);
    detail::QueueOf<TimerHeapTag>().Tick([] { return gTick.load(); });
}

template <>
void BasicTimerHeap<TimerHeapTag>::Reset() {
    gTick.store(0);
    detail::QueueOf<TimerHeapTag>().Reset();
}

}  // namespace Tavik::Util
