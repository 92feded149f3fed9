/*
 * Switches one mode's item between its start button and its count-down; the event for a beginning
 * wait goes out before either object changes.
 */
#include "features/pvp/PvpMultipItem.h"

#include "common/GameEvents.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"

void PvpMultipItem::SetButtonState(bool wait) {
    CORV_HOTFIX_HOOK(void, "__PvpMultipItem__SetButtonState_Boolean_Void__Delegate", this, wait);
    if (!_isActiveTime) return;
    _startWait = wait;
    if (wait) GameEvents::TriggerEvent(eGameEventTypes::PvpStartWait);
    if (Button) Button->SetActive(!wait);
    if (CountDownObj) CountDownObj->SetActive(wait);
}
