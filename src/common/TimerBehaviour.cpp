#include "common/TimerBehaviour.h"

#include "common/NumberFormat.h"
#include "engine/Clock.h"
#include "engine/object/TypeRegistry.h"

// Templates and scripts add the countdown by its type name and restart or stop it by method name.
CORV_TYPE(Tavik::Util::TimerBehaviour, engine::Behaviour,
          engine::Method("StartTimer", static_cast<void (Tavik::Util::TimerBehaviour::*)()>(
                                           &Tavik::Util::TimerBehaviour::StartTimer)),
          engine::Method("StopTimer", &Tavik::Util::TimerBehaviour::StopTimer));

namespace Tavik::Util {

void TimerBehaviour::StartTimer(uint32_t seconds, std::function<void(uint32_t)> onTimer, std::function<void()> callback) {
    m_seconds = seconds;
    m_onTimer = std::move(onTimer);
    m_callback = std::move(callback);
    timeActive = 0;
    if (seconds != 0) {
        timerIsActive = true;
        return;
    }
    timerIsActive = false;
    if (m_callback) m_callback();
}

void TimerBehaviour::StartTimer() {
    // A spent countdown does not start again (it would count down from 2^32 seconds).
    if (m_seconds == 0) return;
    timerIsActive = true;
    timeActive = 0;
}

void TimerBehaviour::StopTimer() {
    timerIsActive = false;
    timeActive = 0;
}

std::string TimerBehaviour::GetCurrentTimeString() const { return common::NumberFormat::Format(timeActive, "00.00"); }

void TimerBehaviour::Update() {
    if (!timerIsActive) return;
    timeActive += engine::Time().deltaTime() * 1000.0f;
    if (timeActive <= 1000.0f) return;
    timeActive = 0;
    --m_seconds;
    if (m_seconds == 0) {
        timerIsActive = false;
        if (m_callback) m_callback();
    } else if (m_onTimer) {
        m_onTimer(m_seconds);
    }
}

void TimerBehaviour::OnDisable() {
    if (timerIsActive) StopTimer();
}

}  // namespace Tavik::Util
