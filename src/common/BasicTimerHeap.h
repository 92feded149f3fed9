#pragma once
// The static face shared by the two process-wide timer heaps; each heap (a tag) supplies
// its queue, its clock (Now), its Tick and its Reset.
// Ids start at 1; 0 is never issued. Callbacks run on the ticking thread, outside the lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "common/AbsTimerData.h"
#include "common/TimerRecordPool.h"

namespace Tavik::Util {

class TimerQueue;

template <class Tag>
class BasicTimerHeap {
public:
    // First call start + 1 ms after the current clock, then every interval ms (once when
    // interval <= 0). The argument values are stored now and passed at every call.
    static uint32_t AddTimer(uint32_t start, int interval, std::function<void()> handler) {
        return Add(std::allocate_shared<TimerData<>>(TimerRecordAllocator<TimerData<>>{}, std::move(handler)), start,
                   interval);
    }
    template <class... A>
    static uint32_t AddTimer(uint32_t start, int interval, std::type_identity_t<std::function<void(A...)>> handler,
                             A... args) {
        return Add(std::allocate_shared<TimerData<A...>>(TimerRecordAllocator<TimerData<A...>>{}, std::move(handler),
                                                         std::move(args)...),
                   start, interval);
    }
    static void DelTimer(uint32_t timerId);
    static void Tick();
    static void Reset();
    static int Count();
    // Current value of the heap's clock in milliseconds.
    static uint32_t Now();

private:
    static uint32_t Add(std::shared_ptr<AbsTimerData> p, uint32_t start, int interval);
};

}  // namespace Tavik::Util
