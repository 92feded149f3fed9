#include "common/FrameTimerHeap.h"

#include "common/TimerQueue.h"
#include "engine/Clock.h"

namespace Tavik::Util {

namespace {

TimerQueue& Queue() {
    static TimerQueue q;
    return q;
}

// Real time since start-up, in single precision, times 1000, truncated.
uint64_t RealMillis() {
    float ms = engine::Time().realtimeSinceStartup() * 1000.0f;
    return ms > 0 ? uint64_t(ms) : 0;
}

}  // namespace

uint32_t FrameTimerHeap::Now() { return uint32_t(RealMillis()); }

uint32_t FrameTimerHeap::AddTimer(uint32_t start, int interval, std::function<void()> handler) {
    return Add(std::make_shared<TimerData<>>(std::move(handler)), start, interval);
}

uint32_t FrameTimerHeap::Add(std::shared_ptr<AbsTimerData> p, uint32_t start, int interval) {
    return Queue().Add(std::move(p), start, interval, uint32_t(RealMillis()));
}

void FrameTimerHeap::DelTimer(uint32_t timerId) { Queue().Del(timerId); }

void FrameTimerHeap::Tick() { Queue().Tick(RealMillis); }

void FrameTimerHeap::Reset() { Queue().Reset(); }

int FrameTimerHeap::Count() { return Queue().Count(); }

}  // namespace Tavik::Util
