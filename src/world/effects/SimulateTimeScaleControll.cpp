/*
 * Advances a wait by the frame time multiplied by the script's own speed, then hands each later
 * frame to the subclass's delayed work until the trigger flag is raised.
 */
#include "world/effects/SimulateTimeScaleControll.h"

#include "engine/Clock.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(SimulateTimeScaleControllBase, engine::Behaviour,
          engine::Field("timeSpeed", &SimulateTimeScaleControllBase::timeSpeed));
CORV_TYPE(SimulateTimeScaleControllDelay, SimulateTimeScaleControllBase,
          engine::Field("delayFuncTime", &SimulateTimeScaleControllDelay::delayFuncTime));

float SimulateTimeScaleControllBase::ScaledDeltTime() const {
    CORV_HOTFIX_HOOK(float, "__SimulateTimeScaleControllBase__ScaledDeltTime_Single__Delegate", this);
    // At timeSpeed 0.5 a frame of 0.02 s counts as 0.01 s, so a wait of 1 s takes 2 s.
    return engine::Time().deltaTime() * timeSpeed;
}

void SimulateTimeScaleControllDelay::Update() {
    CORV_HOTFIX_HOOK(void, "__SimulateTimeScaleControllDelay__Update_Void__Delegate", this);
    if (isTriggered) return;
    // The frame that completes the wait only counts; the delayed work runs in the next one.
    if (passTime < delayFuncTime)
        passTime += ScaledDeltTime();
    else
        ProcessDelayFunc();
}
