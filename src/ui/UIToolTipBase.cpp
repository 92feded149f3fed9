#include "ui/UIToolTipBase.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolTipBase, engine::Behaviour);

void UIToolTipBase::Show(BagItem* bi, bool isShow, bool isShowBtn) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__Show_BagItem_Boolean_Boolean_Void__Delegate", this, bi, isShow, isShowBtn);
    const bool shown = isShow && bi;
    item = shown ? bi : nullptr;
    compared = nullptr;
    showButtons = isShowBtn;
    gameObject()->SetActive(shown);
}

void UIToolTipBase::ShowCompareItem(BagItem* it, BagItem* myItem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowCompareItem_BagItem_BagItem_Void__Delegate", this, it, myItem);
    item = it;
    compared = myItem;
    gameObject()->SetActive(it != nullptr);
}
