/*
 * Shows a treasure's state on its row and turns a tap into a claim request or a jump. SetMapItem
 * stores a copy of the data, and OnClickLink decides from that copy, so the row acts on the state
 * it was last filled with. Sending a claim does not touch the copy; the next SetMapItem does.
 */
#include "features/lottery/panels/TreasureMapItem.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesTreasure.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"

using engine::Field;

CORV_TYPE(TreasureMapItem, engine::Behaviour, Field("Item", &TreasureMapItem::Item),
          Field("GetAwdCondition", &TreasureMapItem::GetAwdCondition), Field("GetBtn", &TreasureMapItem::GetBtn),
          Field("Red", &TreasureMapItem::Red));

void TreasureMapItem::SetMapItem(const TreasureItem& data) {
    CORV_HOTFIX_HOOK(void, "__TreasureMapItem__SetMapItem_TreasureItem_Void__Delegate", this, &data);
    // A row can be filled again, so the tap is bound on the first fill only; binding on each fill
    // would risk several OnClickLink calls for one tap.
    if (_firstSet) {
        lotteryclicks::OnTap(GetBtn, this, &TreasureMapItem::OnClickLink);
        _firstSet = false;
    }
    _my = data;
    SerectTreasureId = data.SerectId;
    const bool claimable = data.IsFin() && !data.IsGetAwd();
    if (Item) Item->SetEffect(claimable ? "0000" : "", "", 0);
    SetRed(claimable);
    lotterywidgets::SetText(GetAwdCondition,
                            data.IsGetAwd() ? common::GameTexts::Language("PadTreasure", "IsGetAwd") : data.Getlanbase());
    if (Item && !data.Items.empty()) Item->SetValue(GuiBagItem::Value(data.Items.front()), false);
}

void TreasureMapItem::SetRed(bool flag) {
    CORV_HOTFIX_HOOK(void, "__TreasureMapItem__SetRed_Boolean_Void__Delegate", this, flag);
    lotterywidgets::SetActive(Red, flag);
}

void TreasureMapItem::OnClickLink() {
    CORV_HOTFIX_HOOK(void, "__TreasureMapItem__OnClickLink_Void__Delegate", this);
    // A claimed treasure ignores the tap, a finished one sends the claim, and an unfinished one
    // follows its link if a handler is set.
    if (_my.IsGetAwd()) return;
    if (_my.IsFin()) CServicesTreasure::SendGetPlayerSecretTreasureAwd(1, SerectTreasureId, 0);
    else if (PadHost::Linkfun) PadHost::Linkfun(_my.LinkFinStr, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
