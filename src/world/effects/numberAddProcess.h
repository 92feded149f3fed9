#pragma once
#include <functional>
#include <memory>
#include "hotfix/Hook.h"

// A number run linearly from start to end over a time in game seconds, each step reported; it is
// stepped by the slow-motion component's per-frame list. A time of 0 or less makes one step to
// the end.
class numberAddProcess {
public:
    numberAddProcess(float start, float end, float time, std::function<void(float)> do0,
                     std::function<void()> enddo = {});
    ~numberAddProcess();
    numberAddProcess(const numberAddProcess&) = delete;
    numberAddProcess& operator=(const numberAddProcess&) = delete;
    // Ends the run without the end callback.
    void stop();
    static float jianNum(float start, float end) {
        CORV_HOTFIX_HOOK(float, "__numberAddProcess__jianNum_Single_Single_Single__Delegate", nullptr, start, end);
        return end - start;
    }
    bool running() const {
        CORV_HOTFIX_HOOK(bool, "__numberAddProcess__running_Boolean__Delegate", this);
        return !*stopped_;
    }

    float m_count = 0, m_time = 0, m_start = 0, m_end = 0, m_speed = 0, m_now = 0;
    std::function<void(float)> m_do;
    std::function<void()> m_endDo;

private:
    bool Step(float dt);
    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
