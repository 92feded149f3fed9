#include "common/TimerHeap.h"

#include <atomic>

#include "common/TimerQueue.h"
#include "engine/Clock.h"

namespace Tavik::Util {

namespace {

TimerQueue& Queue() {
    static TimerQueue q;
    return q;
}

std::atomic<uint32_t> gTick{0};
// The stopwatch: real time of the last tick; unset until the first tick.
std::atomic<bool> gWatchRunning{false};
std::atomic<double> gWatchStart{0};

}  // namespace

uint32_t TimerHeap::Now() { return gTick.load(); }

uint32_t TimerHeap::AddTimer(uint32_t start, int interval, std::function<void()> handler) {
    return Add(std::make_shared<TimerData<>>(std::move(handler)), start, interval);
}

uint32_t TimerHeap::Add(std::shared_ptr<AbsTimerData> p, uint32_t start, int interval) {
    return Queue().Add(std::move(p), start, interval, gTick.load());
}

void TimerHeap::DelTimer(uint32_t timerId) { Queue().Del(timerId); }

void TimerHeap::Tick() {
    double now = engine::Time().RealNow();
    if (gWatchRunning.load()) {
        // Whole elapsed milliseconds; the fraction is dropped with each restart.
        double elapsedMs = (now - gWatchStart.load()) * 1000.0;
        uint64_t whole = elapsedMs > 0 ? uint64_t(elapsedMs) : 0;
        gTick.store(gTick.load() + uint32_t(whole));
    }
    gWatchStart.store(now);
    gWatchRunning.store(true);
    Queue().Tick([] { return gTick.load(); });
}

void TimerHeap::Reset() {
    gTick.store(0);
    Queue().Reset();
}

int TimerHeap::Count() { return Queue().Count(); }

}  // namespace Tavik::Util
