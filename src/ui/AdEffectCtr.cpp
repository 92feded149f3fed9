/*
 * Shows adObj on enabling and schedules adClose by name 2 seconds later, so the text given to
 * Invoke and the registered method name must stay the same.
 */
#include "ui/AdEffectCtr.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(AdEffectCtr, engine::Behaviour, engine::Field("adObj", &AdEffectCtr::adObj),
          engine::Method("adClose", &AdEffectCtr::adClose));

void AdEffectCtr::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__AdEffectCtr__OnEnable_Void__Delegate", this);
    if (adObj) adObj->SetActive(true);
    Invoke("adClose", 2.0f);
}

void AdEffectCtr::adClose() {
    CORV_HOTFIX_HOOK(void, "__AdEffectCtr__adClose_Void__Delegate", this);
    if (adObj) adObj->SetActive(false);
}
