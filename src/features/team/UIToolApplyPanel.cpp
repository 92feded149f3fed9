/*
 * Registers the panel component and switches its game object on or off, keeping the last requested
 * state in shown.
 */
#include "features/team/UIToolApplyPanel.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolApplyPanel, engine::Behaviour);

void UIToolApplyPanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolApplyPanel__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
