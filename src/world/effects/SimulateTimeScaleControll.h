#pragma once
// Bases of effect scripts that keep their own time: the effect's play speed reaches them as
// their time speed, so their waits slow down and speed up with the effect.
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

class SimulateTimeScaleControllBase : public engine::Behaviour {
public:
    float TimeSpeed() const {
        CORV_HOTFIX_HOOK(float, "__SimulateTimeScaleControllBase__get_TimeSpeed_Single__Delegate", this);
        return timeSpeed;
    }
    void SetTimeSpeed(float v) {
        CORV_HOTFIX_HOOK(void, "__SimulateTimeScaleControllBase__SetTimeSpeed_Single_Void__Delegate", this, v);
        timeSpeed = v;
    }
    // The frame time at this script's own speed.
    float ScaledDeltTime() const;

    float timeSpeed = 1;
    float passTime = 0;
    bool isTriggered = false;
};

// A wait of delayFuncTime seconds at the script's speed, then ProcessDelayFunc each frame until
// the script sets isTriggered (or restarts the wait through InitDelayParams).
class SimulateTimeScaleControllDelay : public SimulateTimeScaleControllBase {
public:
    float DelayFuncTime() const {
        CORV_HOTFIX_HOOK(float, "__SimulateTimeScaleControllDelay__get_DelayFuncTime_Single__Delegate", this);
        return delayFuncTime;
    }
    void SetDelayFuncTime(float v) {
        CORV_HOTFIX_HOOK(void, "__SimulateTimeScaleControllDelay__SetDelayFuncTime_Single_Void__Delegate", this, v);
        delayFuncTime = v;
    }
    virtual void InitDelayParams() = 0;
    virtual void ProcessDelayFunc() = 0;
    void Update() override;

    float delayFuncTime = 0;
};
