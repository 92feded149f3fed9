#include "session/GameServices.h"

#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "hotfix/Hook.h"

GameServices::~GameServices() {
    if (instance_ == this) instance_ = nullptr;
}

void GameServices::SetIsPowerSavingMode(bool value) {
    CORV_HOTFIX_HOOK(void, "__GameServices__SetIsPowerSavingMode_Boolean_Void__Delegate", this, value);
    if (value == isPowerSavingMode_) return;
    isPowerSavingMode_ = value;
    GameEvents::TriggerCheckEvent(eGameEventTypes::InPowerSavingMode, value, true);
}
