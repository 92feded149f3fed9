#pragma once
// A per-object countdown of whole seconds, counted each frame from the frame's length.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"

namespace Tavik::Util {

class TimerBehaviour : public engine::Behaviour {
public:
    // onTimer gets the seconds left after each second; callback runs when none are left
    // (at once, for a count of 0).
    void StartTimer(uint32_t seconds, std::function<void(uint32_t)> onTimer, std::function<void()> callback);
    void StartTimer();
    void StopTimer();

    uint32_t GetSeconds() const { return m_seconds; }
    float GetCurrentTime() const { return timeActive; }
    std::string GetCurrentTimeString() const;
    bool IsTimerRunning() const { return timerIsActive; }

    void Update() override;
    void OnDisable() override;

private:
    uint32_t m_seconds = 0;
    std::function<void(uint32_t)> m_onTimer;
    std::function<void()> m_callback;
    bool timerIsActive = false;
    float timeActive = 0;
};

}  // namespace Tavik::Util
