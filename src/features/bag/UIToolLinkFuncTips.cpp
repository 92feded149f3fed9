#include "features/bag/UIToolLinkFuncTips.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolLinkFuncTips, engine::Behaviour);

void UIToolLinkFuncTips::Show(bool isShow, int itemId) {
    CORV_HOTFIX_HOOK(void, "__UIToolLinkFuncTips__Show_Boolean_Int32_Void__Delegate", this, isShow, itemId);
    shown = isShow;
    if (isShow) this->itemId = itemId;
    gameObject()->SetActive(isShow);
}
