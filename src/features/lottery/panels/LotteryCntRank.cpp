/*
 * Runs one reward row of a draw-count track: its owner gives it a reward and a count, then
 * switches its claimable state, claimed mark and red dot. SetItem stores the count and SetState
 * the claimable flag, and the tap handlers read both later. A tap on a claimable row ends in the
 * virtual SendClaim, so the two row types share everything here except the request they send.
 */
#include "features/lottery/panels/LotteryCntRank.h"

#include <string>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;

CORV_TYPE(LotteryCntRank, engine::Behaviour, Field("Father", &LotteryCntRank::Father),
          Field("CntLab", &LotteryCntRank::CntLab), Field("Item", &LotteryCntRank::Item),
          Field("Effect", &LotteryCntRank::Effect), Field("Red", &LotteryCntRank::Red), Field("Got", &LotteryCntRank::Got),
          Field("GetBtn", &LotteryCntRank::GetBtn), Method("OnClickGet", &LotteryCntRank::OnClickGet),
          Method("OnClickBagitem", &LotteryCntRank::OnClickBagitem));
CORV_TYPE(LotteryNormalCntRank, LotteryCntRank);

void LotteryCntRank::Init() {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__Init_Void__Delegate", this);
    // SetItem calls Init on each refill, so this flag keeps the texture load and the button
    // listener to a single run.
    if (!first) return;
    first = false;
    if (Father && Got) Father->LoadTextrue("got", Got, true);
    if (GetBtn) {
        engine::Ref<LotteryCntRank> self(this);
        UIEventListener::Get(GetBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickGet();
        };
    }
}

void LotteryCntRank::SetItem(BagItemPtr item, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__SetItem_BagItem_Int32_Void__Delegate", this, item, cnt);
    Init();
    // Copied before the move below gives the parameter away; OnClickBagitem needs the item later
    // for its tip.
    item_ = item;
    if (Item) {
        Item->SetValue(GuiBagItem::Value(std::move(item)), false);
        // The reward's tap claims a reachable count, else shows the reward's tip.
        engine::Ref<LotteryCntRank> self(this);
        Item->SetOnClickAction([self](GuiBagItem&) {
            if (self) self->OnClickBagitem();
        }, true);
    }
    if (CntLab) CntLab->SetText(std::to_string(cnt));
    // SendClaim sends this value, so a claim names the count from the latest SetItem call.
    Cnt = cnt;
}

void LotteryCntRank::SetState(bool state) {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__SetState_Boolean_Void__Delegate", this, state);
    if (Effect) Effect->SetActive(state);
    // Both taps test this flag, not the effect's visibility, so it is stored even when the row has
    // no Effect.
    State = state;
}

void LotteryCntRank::SetGot(bool show) {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__SetGot_Boolean_Void__Delegate", this, show);
    if (Got) Got->gameObject()->SetActive(show);
}

void LotteryCntRank::SetRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__SetRed_Boolean_Void__Delegate", this, show);
    if (Red) Red->SetActive(show);
}

void LotteryCntRank::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__OnClickGet_Void__Delegate", this);
    // Unlike the tap on the item, the button does nothing while the row isn't claimable.
    if (State) SendClaim();
}

void LotteryCntRank::OnClickBagitem() {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__OnClickBagitem_Void__Delegate", this);
    if (State) {
        SendClaim();
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && item_) tips->ShowTip(item_, true);
}

void LotteryCntRank::SendClaim() {
    CORV_HOTFIX_HOOK(void, "__LotteryCntRank__SendClaim_Void__Delegate", this);
    CServicesBackStageApp::SendDoLuckDraw(3, Cnt, 0, false);
}

// Cnt comes from the base row's SetItem; only the service that carries the claim differs.
void LotteryNormalCntRank::SendClaim() {
    CORV_HOTFIX_HOOK(void, "__LotteryNormalCntRank__SendClaim_Void__Delegate", this);
    CServicesLotteryNormal::SendDoServerLuckDraw(3, Cnt, 0);
}
