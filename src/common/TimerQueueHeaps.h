/*
 * Gives each heap tag a queue of its own and defines the tag's Add, DelTimer and Count as
 * specializations that forward to it. Now, Tick and Reset are not covered, as they depend on the
 * heap's clock.
 */
#pragma once
// The members both heaps define alike, around their own queue. Included by the two heaps'
// sources only.
#include "common/BasicTimerHeap.h"
#include "common/TimerQueue.h"

namespace Tavik::Util::detail {

// One queue per Tag, built at its first use.
template <class Tag>
TimerQueue& QueueOf() {
    static TimerQueue q;
    return q;
}

}  // namespace Tavik::Util::detail

// Expand it inside Tavik::Util and after the tag's own Now: Add calls Now, and a specialization
// must be declared before the first use that would instantiate it.
#define CORV_TIMER_HEAP_COMMON_MEMBERS(TAG)                                                              \
    template <>                                                                                          \
    uint32_t BasicTimerHeap<TAG>::Add(std::shared_ptr<AbsTimerData> p, uint32_t start, int interval) {   \
        return detail::QueueOf<TAG>().Add(std::move(p), start, interval, Now());                         \
    }                                                                                                    \
    template <>                                                                                          \
    void BasicTimerHeap<TAG>::DelTimer(uint32_t timerId) {                                               \
        detail::QueueOf<TAG>().Del(timerId);                                                             \
    }                                                                                                    \
    template <>                                                                                          \
    int BasicTimerHeap<TAG>::Count() {                                                                   \
        return detail::QueueOf<TAG>().Count();                                                           \
    }
