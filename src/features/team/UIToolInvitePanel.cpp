/*
 * Registers the invite panel and turns its game object on or off, with shown holding the last
 * request.
 */
#include "features/team/UIToolInvitePanel.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolInvitePanel, engine::Behaviour);

void UIToolInvitePanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
