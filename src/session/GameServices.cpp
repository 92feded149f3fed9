#include "session/GameServices.h"

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"

GameServices::~GameServices() {
    if (instance_ == this) instance_ = nullptr;
}

void GameServices::SetIsPowerSavingMode(bool value) {
    if (value == isPowerSavingMode_) return;
    isPowerSavingMode_ = value;
    GameEvents::TriggerCheckEvent(eGameEventTypes::InPowerSavingMode, value, true);
}
