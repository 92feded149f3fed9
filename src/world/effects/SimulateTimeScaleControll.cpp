#include "world/effects/SimulateTimeScaleControll.h"

#include "engine/Clock.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(SimulateTimeScaleControllBase, engine::Behaviour,
          engine::Field("timeSpeed", &SimulateTimeScaleControllBase::timeSpeed));
CORV_TYPE(SimulateTimeScaleControllDelay, SimulateTimeScaleControllBase,
          engine::Field("delayFuncTime", &SimulateTimeScaleControllDelay::delayFuncTime));

float SimulateTimeScaleControllBase::ScaledDeltTime() const { return engine::Time().deltaTime() * timeSpeed; }

void SimulateTimeScaleControllDelay::Update() {
    if (isTriggered) return;
    if (passTime < delayFuncTime) {
        passTime += ScaledDeltTime();
        // The wait ends in the frame that completes it (a later frame would add a frame per cycle).
        if (passTime < delayFuncTime) return;
    }
    ProcessDelayFunc();
}
