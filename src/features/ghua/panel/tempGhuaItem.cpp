/*
 * Shows one item's name, point text and count, and reports taps on it to a callback. Start joins
 * the button to OnClickItem, SetData fills the labels and the icon cell, and OnClickItem hands the
 * whole row to the stored callback, which can then read ItemId. SetOnClickAction may run before or
 * after Start, because the callback is looked up at the moment of the tap.
 */
#include "features/ghua/panel/tempGhuaItem.h"

#include <string>
#include <utility>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(tempGhuaItem, engine::Behaviour, Field("ItemBtn", &tempGhuaItem::ItemBtn), Field("NameLab", &tempGhuaItem::NameLab),
          Field("ProLab", &tempGhuaItem::ProLab), Field("_item", &tempGhuaItem::_item),
          Method("OnClickItem", &tempGhuaItem::OnClickItem));

void tempGhuaItem::Start() {
    CORV_HOTFIX_HOOK(void, "__tempGhuaItem__Start_Void__Delegate", this);
    if (!ItemBtn) return;
    engine::Ref<tempGhuaItem> self(this);
    UIEventListener::Get(ItemBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
        // The handle is tested at tap time; a tap that finds it empty does nothing.
        if (self) self->OnClickItem();
    };
}

void tempGhuaItem::SetData(int32_t gemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__tempGhuaItem__SetData_Int32_Int32_Void__Delegate", this, gemid, num);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(gemid));
    // An unknown id leaves before the first write, so the row keeps its earlier ItemId, texts and
    // icon.
    if (!row) return;
    ItemId = gemid;
    if (NameLab) NameLab->SetText(common::GameTexts::Language("ItemName", std::to_string(gemid)));
    if (ProLab) ProLab->SetText(common::GameTexts::Language("padGhua", "ptvalue") + " + " + std::to_string(row->PT));
    if (_item) {
        _item->SetValue(GuiBagItem::Value{gemid}, false);
        _item->SetCountLabel(UIUtility::GetSuitBagItemNum(num));
    }
}

void tempGhuaItem::SetOnClickAction(std::function<void(tempGhuaItem&)> action) {
    CORV_HOTFIX_HOOK(void, "__tempGhuaItem__SetOnClickAction_Action_Void__Delegate", this, &action);
    ActionOnClick = std::move(action);
}

void tempGhuaItem::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__tempGhuaItem__OnClickItem_Void__Delegate", this);
    if (!ActionOnClick) return;
    // Runs a copy, so an action that calls SetOnClickAction on this row does not destroy the
    // function while it is still executing.
    auto action = ActionOnClick;
    action(*this);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
