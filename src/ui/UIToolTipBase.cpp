#include "ui/UIToolTipBase.h"

#include <algorithm>

#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolTipBase, engine::Behaviour);

const std::vector<int> UIToolTipBase::YuGanList = {300001, 300002, 300003};

ShowTipsType UIToolTipBase::CheckShowType(const T_base_item* row) {
    if (!row) return ShowTipsType::Item;
    if (std::find(YuGanList.begin(), YuGanList.end(), row->ITEM_ID) != YuGanList.end()) return ShowTipsType::Item;
    const bool equip = row->TYPE == 6000 || row->TYPE == 750 || row->TYPE == 11000;
    return equip ? ShowTipsType::Equip : ShowTipsType::Item;
}

void UIToolTipBase::Show(BagItemPtr bi, bool isShow, bool isShowBtn) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__Show_BagItem_Boolean_Boolean_Void__Delegate", this, bi, isShow, isShowBtn);
    const bool shown = isShow && bi;
    item = shown ? bi : nullptr;
    compared = nullptr;
    showButtons = isShowBtn;
    gameObject()->SetActive(shown);
}

void UIToolTipBase::ShowCompareItem(BagItemPtr it, BagItemPtr myItem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowCompareItem_BagItem_BagItem_Void__Delegate", this, it, myItem);
    item = it;
    compared = myItem;
    gameObject()->SetActive(it != nullptr);
}
