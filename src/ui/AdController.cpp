/*
 * Switches the advert node on and off through two methods registered by name. ShowAdContent acts
 * as a toggle: called while the node is active, it closes it through CloseAdContent. Without a
 * node, both calls do nothing.
 */
#include "ui/AdController.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(AdController, engine::Behaviour, engine::Field("AdContent", &AdController::AdContent),
          engine::Method("ShowAdContent", &AdController::ShowAdContent),
          engine::Method("CloseAdContent", &AdController::CloseAdContent));

void AdController::ShowAdContent() {
    CORV_HOTFIX_HOOK(void, "__AdController__ShowAdContent_Void__Delegate", this);
    if (!AdContent) return;
    if (AdContent->activeSelf())
        CloseAdContent();
    else
        AdContent->SetActive(true);
}

void AdController::CloseAdContent() {
    CORV_HOTFIX_HOOK(void, "__AdController__CloseAdContent_Void__Delegate", this);
    if (AdContent) AdContent->SetActive(false);
}
