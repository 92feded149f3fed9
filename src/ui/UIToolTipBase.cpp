#include "ui/UIToolTipBase.h"

#include "uikit/UITextLayout.h"

#include "uikit/UILabel.h"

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
    _isShowBtn = isShowBtn;
    if (shown) SetPanel(bi, true);
    gameObject()->SetActive(shown);
}

void UIToolTipBase::ShowCompareItem(BagItemPtr it, BagItemPtr myItem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__ShowCompareItem_BagItem_BagItem_Void__Delegate", this, it, myItem);
    _isShowBtn = true;
    if (it) SetPanel(it, false);
    gameObject()->SetActive(it != nullptr);
}

void UIToolTipBase::SetStrongerLevelColor(UILabel* label, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipBase__SetStrongerLevelColor_UILabel_Int32_Void__Delegate", nullptr, label, level);
    if (!label) return;
    struct Band {
        int32_t from, to;
        const char* text;
        const char* outline;
    };
    static constexpr Band kBands[] = {{1, 4, "9cff82", "254030"},   {5, 7, "7ac2ff", "002e73"},
                                      {8, 9, "c586ff", "46176f"},   {10, 10, "ffa32c", "672400"},
                                      {11, 11, "ff2c2c", "580a0a"}, {12, INT32_MAX, "ff56f1", "610a58"}};
    label->SetColor(engine::Color::white());
    for (const Band& b : kBands)
        if (level >= b.from && level <= b.to) {
            label->SetColor(UITextLayout::ParseColor24(b.text));
            label->SetEffectStyle(UILabel::Effect::Outline8);
            label->SetEffectColor(UITextLayout::ParseColor24(b.outline));
            label->SetEffectDistance(engine::Vector2(1.5f, 1.5f));
            return;
        }
}
