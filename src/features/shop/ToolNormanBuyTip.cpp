/*
 * Keeps the shown flag and the game object's active state in step whenever the tip is opened or
 * closed.
 */
#include "features/shop/ToolNormanBuyTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolNormanBuyTip, engine::Behaviour);

void ToolNormanBuyTip::Show(bool isShow, const void* info) {
    CORV_HOTFIX_HOOK(void, "__ToolNormanBuyTip__Show_Boolean_NormalBuyInfo_Void__Delegate", this, isShow, info);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
