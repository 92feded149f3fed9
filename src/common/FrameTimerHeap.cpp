#include "common/FrameTimerHeap.h"

#include "common/TimerQueueHeaps.h"
#include "engine/Clock.h"

namespace Tavik::Util {

struct FrameTimerHeapTag {};

namespace {
// Real time since start-up, in single precision, times 1000, truncated.
uint64_t RealMillis() {
    float ms = engine::Time().realtimeSinceStartup() * 1000.0f;
    return ms > 0 ? uint64_t(ms) : 0;
}
}  // namespace

template <>
uint32_t BasicTimerHeap<FrameTimerHeapTag>::Now() {
    return uint32_t(RealMillis());
}

CORV_TIMER_HEAP_COMMON_MEMBERS(FrameTimerHeapTag)

template <>
void BasicTimerHeap<FrameTimerHeapTag>::Tick() {
    detail::QueueOf<FrameTimerHeapTag>().Tick(RealMillis);
}

template <>
void BasicTimerHeap<FrameTimerHeapTag>::Reset() {
    detail::QueueOf<FrameTimerHeapTag>().Reset();
}

}  // namespace Tavik::Util
