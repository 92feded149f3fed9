/*
 * Registers a step function with SlowPlay that moves the value along until the time is up, stop()
 * is called or the object is destroyed.
 */
#include "world/effects/numberAddProcess.h"

#include "hotfix/Hook.h"
#include "world/effects/SlowPlay.h"

numberAddProcess::numberAddProcess(float start, float end, float time, std::function<void(float)> do0,
                                   std::function<void()> enddo)
    : m_time(time), m_start(start), m_end(end), m_do(std::move(do0)), m_endDo(std::move(enddo)) {
    // A time of 0 or less has no speed: the first step goes to the end.
    m_speed = m_time > 0 ? (m_end - m_start) / m_time : 0;
    m_now = m_start;
    SlowPlay* slow = SlowPlay::instance;
    if (!slow) return;
    // The list entry holds the flag weakly: once this object is gone the lock fails, and the entry
    // returns false without touching it.
    std::weak_ptr<bool> stopped = stopped_;
    slow->m_update.push_back([this, stopped](float dt) {
        auto s = stopped.lock();
        if (!s || *s) return false;
        return Step(dt);
    });
}

numberAddProcess::~numberAddProcess() {
    *stopped_ = true;
    *alive_ = false;
}

void numberAddProcess::stop() {
    CORV_HOTFIX_HOOK(void, "__numberAddProcess__stop_Void__Delegate", this);
    *stopped_ = true;
}

bool numberAddProcess::Step(float dt) {
    CORV_HOTFIX_HOOK(bool, "__numberAddProcess__Step_Single_Boolean__Delegate", this, dt);
    m_count += dt;
    bool keep = true;
    // From 10 to 20 in 1 s the speed is 10: a count of 0.5 reports 15, and 1.02 is cut to 1 and
    // reports 20.
    if (m_time <= 0 || m_count > m_time) {
        m_count = m_time > 0 ? m_time : 0;
        keep = false;
        *stopped_ = true;
        // A local copy, since the members may be gone after the callback.
        const std::shared_ptr<bool> alive = alive_;
        if (m_endDo) m_endDo();
        if (!*alive) return false;  // the end callback let the tween go
    }
    m_now = m_time > 0 ? m_start + m_speed * m_count : m_end;
    if (m_do) m_do(m_now);
    return keep;
}
