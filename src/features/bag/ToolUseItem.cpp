#include "features/bag/ToolUseItem.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolUseItem, engine::Behaviour);

void ToolUseItem::Show(BagItemPtr bi, bool isShow, int useType) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__Show_BagItem_Boolean_UseItemType_Void__Delegate", this, bi, isShow, useType);
    shown = isShow && bi;
    if (shown) {
        item = bi;
        this->useType = useType;
    }
    gameObject()->SetActive(shown);
}
