/*
 * Wires a touch on the cell's item view to an action supplied from outside, and shows or hides the
 * not-open label. Start binds the touch to OnClickItem, which runs whatever SetOnClickAction
 * stored last, so the action may be set before or after Start.
 */
#include "features/equip/forge/TempGEqpItem.h"

#include <utility>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(TempGEqpItem, engine::Behaviour, Field("_BagItem", &TempGEqpItem::_BagItem),
          Field("NoOpenLab", &TempGEqpItem::NoOpenLab), Method("OnClickItem", &TempGEqpItem::OnClickItem));

void TempGEqpItem::Start() {
    CORV_HOTFIX_HOOK(void, "__TempGEqpItem__Start_Void__Delegate", this);
    if (NoOpenLab) NoOpenLab->SetText(common::GameTexts::Language("buildequip", "bagItemNoOpen"));
    // The item view covers most of the cell: a touch on it is the cell's own.
    if (_BagItem) {
        engine::Ref<TempGEqpItem> self(this);
        UIEventListener::Get(_BagItem->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickItem();
        };
    }
}

void TempGEqpItem::SetData(const Com::Message::playerPosInfoMsg& posinfo) {
    // Beyond this hook nothing reads posinfo, and no member is written.
    CORV_HOTFIX_HOOK(void, "__TempGEqpItem__SetData_playerPosInfoMsg_Void__Delegate", this, posinfo);
}

void TempGEqpItem::SetNoOpenShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TempGEqpItem__SetNoOpenShow_Boolean_Void__Delegate", this, isShow);
    if (NoOpenLab) NoOpenLab->gameObject()->SetActive(isShow);
}

void TempGEqpItem::SetOnClickAction(std::function<void(TempGEqpItem&)> action) {
    CORV_HOTFIX_HOOK(void, "__TempGEqpItem__SetOnClickAction_Action_Void__Delegate", this, &action);
    ActionOnClick = std::move(action);
}

void TempGEqpItem::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__TempGEqpItem__OnClickItem_Void__Delegate", this);
    if (!ActionOnClick) return;
    // The copy keeps the callable alive while it runs: if the action calls SetOnClickAction on
    // this cell, the stored function is replaced in the middle of the call. The cell passes
    // itself, so one action can serve several cells.
    auto action = ActionOnClick;
    action(*this);
}
