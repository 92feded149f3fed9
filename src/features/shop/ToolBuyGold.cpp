/*
 * Records the requested visibility in shown and switches the tip's game object on or off to match.
 */
#include "features/shop/ToolBuyGold.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolBuyGold, engine::Behaviour);

void ToolBuyGold::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyGold__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
