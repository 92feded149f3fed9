#include "world/effects/TimeScaleController.h"

#include "engine/Clock.h"

TimeScaleController::TimeScaleController() = default;

void TimeScaleController::Update() {}

void TimeScaleController::Clear() {
    if (active_) engine::Time().SetTimeScale(1.0f);
    active_ = false;
}
