#pragma once
// The mechanism both timer heaps share: ids, the keyed priority queue of due times, its lock
// and the firing rules. The heaps differ only in the clock they pass in.
#include <cstdint>
#include <memory>
#include <mutex>

#include "common/AbsTimerData.h"
#include "common/KeyedPriorityQueue.h"

namespace Tavik::Util {

class TimerQueue {
public:
    // Queues a record due at clock + start + 1 (32-bit wrapping sum); 0 for a record without
    // an action (refused and logged: it could never fire).
    uint32_t Add(std::shared_ptr<AbsTimerData> p, uint32_t start, int32_t interval, uint32_t clock);
    void Del(uint32_t timerId);
    // Fires every record due at the clock; `now` is read before each firing.
    template <class Clock>
    void Tick(Clock now) {
        for (;;) {
            std::shared_ptr<AbsTimerData> p;
            {
                std::lock_guard lk(lock_);
                if (queue_.Count() == 0) return;
                // The head's priority is its due time: no need to touch the record itself.
                if (uint64_t(now()) < queue_.PeekPriority()) return;
                p = queue_.Dequeue();
                // Re-queued before the call, so the action may delete its own timer.
                if (p->NInterval() >= 1) {
                    p->SetUnNextTick(p->UnNextTick() + uint64_t(int64_t(p->NInterval())));
                    queue_.Enqueue(p->NTimerId(), p, p->UnNextTick());
                }
            }
            p->DoAction();
        }
    }
    void Reset();
    int Count();

private:
    // Fills a new record: its interval, a fresh id and its due time at clock + start + 1.
    AbsTimerData& GetTimerData(AbsTimerData& p, uint32_t start, int32_t interval, uint32_t clock);

    std::mutex lock_;
    uint32_t m_nNextTimerId = 0;
    MS::KeyedPriorityQueue<uint32_t, std::shared_ptr<AbsTimerData>, uint64_t> queue_;
};

}  // namespace Tavik::Util
