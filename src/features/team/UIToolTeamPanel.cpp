/*
 * Registers the team panel and sets its game object active or inactive, remembering the last
 * request in shown.
 */
#include "features/team/UIToolTeamPanel.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolTeamPanel, engine::Behaviour);

void UIToolTeamPanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamPanel__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
