#include "ui/UIToolRightBottonTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolRightBottonTip, engine::Behaviour);

void UIToolRightBottonTip::SetShowData() {
    CORV_HOTFIX_HOOK(void, "__UIToolRightBottonTip__SetShowData_Void__Delegate", this);
    current = ItemList_.empty() ? nullptr : ItemList_.front();
    gameObject()->SetActive(current != nullptr);
}
