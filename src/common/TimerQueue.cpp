/*
 * Adds, removes and counts timer records under one lock. Add fills in the record before queueing
 * it, because the queue takes its key and its priority from the record's id and due time.
 */
#include "common/TimerQueue.h"

#include "engine/Log.h"

namespace Tavik::Util {

uint32_t TimerQueue::Add(std::shared_ptr<AbsTimerData> p, uint32_t start, int32_t interval, uint32_t clock) {
    if (!p || !p->HasAction()) {
        engine::LogError("timer refused: it has no action to call");
        return 0;
    }
    std::lock_guard lk(lock_);
    GetTimerData(*p, start, interval, clock);
    queue_.Enqueue(p->NTimerId(), p, p->UnNextTick());
    return p->NTimerId();
}

// Called under the lock: the id counter is shared by every adding thread.
AbsTimerData& TimerQueue::GetTimerData(AbsTimerData& p, uint32_t start, int32_t interval, uint32_t clock) {
    p.SetNInterval(interval);
    p.SetNTimerId(++m_nNextTimerId);
    if (p.NTimerId() == 0) p.SetNTimerId(++m_nNextTimerId);  // 0 means "no timer" to callers
    // Clock 100 with start 50 gives 151.
    p.SetUnNextTick(uint64_t(uint32_t(clock + start + 1u)));
    return p;
}

void TimerQueue::Del(uint32_t timerId) {
    std::lock_guard lk(lock_);
    queue_.Remove(timerId);
}

// Ids start from 1 again, so an id kept from before a reset may name a new timer.
void TimerQueue::Reset() {
    std::lock_guard lk(lock_);
    m_nNextTimerId = 0;
    queue_.Clear();
}

int TimerQueue::Count() {
    std::lock_guard lk(lock_);
    return queue_.Count();
}

}  // namespace Tavik::Util
