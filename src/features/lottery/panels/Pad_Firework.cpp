/*
 * Fills the panel from the activity data and runs the firework animations as coroutines. Entry n
 * of the data's item list feeds both cell n, through its reward, and effect n, through its param.
 * The item on sale and its price are set during InitGameObject, while the currency is read again
 * on each showing and after a purchase. Hiding the panel stops the coroutines and hides the
 * effects. FixedUpdate renews the time left about once a second, and purchase and exchange answers
 * arrive in ProcessEvent.
 */
#include "features/lottery/panels/Pad_Firework.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadFireworkEvents.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/FireworkPages.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;
using F = Pad_Firework;

CORV_TYPE(Pad_Firework, PadBase, Field("closeBtn", &F::closeBtn), Field("helpBtn", &F::helpBtn),
          Field("actEndTime", &F::actEndTime), Field("currDiamondPic", &F::currDiamondPic),
          Field("currDiamond", &F::currDiamond), Field("addDiamondBtn", &F::addDiamondBtn), Field("needItem", &F::needItem),
          Field("needItemPrice", &F::needItemPrice), Field("needItemSprite", &F::needItemSprite),
          Field("exchangeBtn", &F::exchangeBtn), Field("exchangeLab", &F::exchangeLab), Field("buyBtn", &F::buyBtn),
          Field("buyLab", &F::buyLab), Field("items", &F::items), Field("effects", &F::effects),
          Field("buyDialog", &F::buyDialog), Field("helpPage", &F::helpPage), Field("shopPage", &F::shopPage));

namespace {

// The add-diamond row of the link table.
constexpr int kAddDiamondLink = 314;
// The delays in a firework's param are milliseconds, the engine waits in seconds: 1500 becomes
// 1.5.
constexpr float kMsPerSecond = 1000.0f;

// May be null; the callers test it and fall back to zeros or leave the display as it is.
OperatorFireworkCalls* Fw() { return OperatorAppCalls::Firework(); }
void FwSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
// The object is activated first because the pause between two passes hides it, and rewound because
// the previous pass ended on its last frame. The caller must have checked the Ref.
void Replay(const Ref<UISpriteAnimation>& animation) {
    animation->gameObject()->SetActive(true);
    animation->ResetToBeginning();
    animation->Play();
}

}  // namespace

// Kinds are compared as text, and whatever is neither "2" nor "3", an empty kind included, gets
// the default prefix. The results are literals, so the pointer stays valid.
const char* Pad_Firework::EffectPrefix(const std::string& kind) {
    CORV_HOTFIX_HOOK(const char*, "__Pad_Firework__EffectPrefix_String_String__Delegate", nullptr, kind);
    if (kind == "2") return "04_00";
    if (kind == "3") return "05_00";
    return "03_00";
}

void Pad_Firework::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_firework";
}

void Pad_Firework::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    InitItem();
}

// Without the data, type, cost and id stay 0: the price reads 0 and the second sprite is used, as
// for any type other than 1. An id of 205 would be looked up as the item text "1,205,1".
void Pad_Firework::InitItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__InitItem_Void__Delegate", this);
    int32_t type = 0, cost = 0;
    const OperatorFireworkCalls* fw = Fw();
    if (fw) fw->GetFireworkCost(type, cost);
    const int32_t id = fw ? ExtensionMethods::ToInt(fw->GetFireworkNeedItem()) : 0;
    // No showing activity names no item: the cell stays as the template has it.
    if (id > 0 && needItem)
        if (BagItemPtr item = LotteryFirstItem("1," + std::to_string(id) + ",1", "Pad_Firework"))
            needItem->SetValue(GuiBagItem::Value(item), false);
    if (needItemPrice) needItemPrice->SetText(std::to_string(cost));
    if (needItemSprite) needItemSprite->SetSpriteName(type == 1 ? "新钻石" : "新绑钻");
}

void Pad_Firework::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
}

void Pad_Firework::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    lotteryclicks::OnTap(closeBtn, this, &F::OnClickClose);
    lotteryclicks::OnTap(helpBtn, this, &F::OnClickHelp);
    lotteryclicks::OnTap(addDiamondBtn, this, &F::OnClickAddDiamond);
    lotteryclicks::OnTap(exchangeBtn, this, &F::OnClickExchange);
    lotteryclicks::OnTap(buyBtn, this, &F::OnClickBuy);
}

void Pad_Firework::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadFireworkEvents>();
}

void Pad_Firework::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
}

// Hiding needs only the effects stopped; the other contents are filled in again at the next
// showing.
void Pad_Firework::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (!isShow) {
        CloseEffects();
        return;
    }
    SetShowItems();
    ShowEffects();
    UpdateDiamond();
    SetActEndTime();
    if (OperatorFireworkCalls* fw = Fw()) {
        fw->FirstLoginFireworkRed = false;
        // 4 is this activity's app id.
        fw->DailyFirstOpen(4);
    }
}

void Pad_Firework::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (PadFireworkEvents(msg.msgId)) {
        case PadFireworkEvents::BuyRes:
            // The ids are shared: another panel's message of this id carries no item list.
            if (auto* h = dynamic_cast<MsgOneParam<std::vector<BagItemPtr>>*>(&msg)) {
                // A purchase changes the player's currency, so the amount is read again along with
                // showing the reward.
                LotteryShowReward(h->Data());
                UpdateDiamond();
            }
            break;
        case PadFireworkEvents::ExchangeRes:
            // An exchange alters only what the shop page shows, so the panel's own fields are not
            // touched.
            if (shopPage) {
                shopPage->SetInfo();
                shopPage->SetCion();
            }
            break;
        default: break;
    }
}

// Cells and items are paired by index up to the shorter list: with 8 cells and 6 items, the last
// two cells keep what they had.
void Pad_Firework::SetShowItems() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__SetShowItems_Void__Delegate", this);
    const OperatorFireworkCalls* fw = Fw();
    if (!fw) return;
    for (size_t n = 0; n < items.size() && n < fw->fireworksItems.size(); ++n) {
        if (!items[n] || !UIUtilityHost::GetBagItem) continue;
        const BagItemPtr item =
            UIUtilityHost::GetBagItem(ExtensionMethods::StringSplit(fw->fireworksItems[n].reward(), ","), false);
        items[n]->SetValue(GuiBagItem::Value(item), false);
    }
}

// A param reads kind, start delay, pause. "2,500,3000" plays the frames under 04_00 after half a
// second and stays hidden for three seconds after each pass. With fewer than two parts the effect
// is skipped.
void Pad_Firework::ShowEffects() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__ShowEffects_Void__Delegate", this);
    const OperatorFireworkCalls* fw = Fw();
    if (!fw) return;
    for (size_t n = 0; n < effects.size() && n < fw->fireworksItems.size(); ++n) {
        const Ref<UISpriteAnimation> animation = effects[n];
        if (!animation) continue;
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(fw->fireworksItems[n].param(), ",");
        if (parts.size() < 2) continue;
        animation->SetNamePrefix(EffectPrefix(parts[0]));
        // Looping is off so that each pass comes to an end and onFinished can put the pause in
        // between.
        animation->SetLoop(false);
        // Two parts name no pause: the firework then plays once per showing.
        if (parts.size() > 2) {
            const int32_t loop = ExtensionMethods::ToInt(parts[2]);
            Ref<F> self(this);
            animation->onFinished = [self, animation, loop] {
                if (self && animation) self->StartCoroutine(PlayEffectLoopInterval(animation, loop));
            };
        } else {
            // Removes a callback left from an earlier showing, which would otherwise go on
            // repeating this effect.
            animation->onFinished = nullptr;
        }
        // Started on the panel itself, so that StopAllCoroutines in CloseEffects can cancel it.
        StartCoroutine(PlayEffectStartDelay(animation, ExtensionMethods::ToInt(parts[1])));
    }
}

// The Ref is taken by value because the coroutine outlives the call that started it; it is tested
// after the wait, as the animation may be gone by then.
engine::Routine Pad_Firework::PlayEffectStartDelay(Ref<UISpriteAnimation> animation, int32_t startDelay) {
    co_await engine::WaitForSeconds{float(startDelay) / kMsPerSecond};
    if (animation) Replay(animation);
}

// Handles one pause and one replay. The repetition comes from onFinished, which starts this
// routine anew after each pass.
engine::Routine Pad_Firework::PlayEffectLoopInterval(Ref<UISpriteAnimation> animation, int32_t loopInterval) {
    if (!animation) co_return;
    animation->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds{float(loopInterval) / kMsPerSecond};
    if (animation) Replay(animation);
}

// Both steps are needed: a coroutine still waiting would activate its effect again after it was
// hidden here. Other coroutines started on this panel are stopped too.
void Pad_Firework::CloseEffects() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__CloseEffects_Void__Delegate", this);
    StopAllCoroutines();
    for (const Ref<UISpriteAnimation>& e : effects)
        if (e) e->gameObject()->SetActive(false);
}

// Only types 1 and 2 are known here; any other, such as the 0 left when there is no data, keeps
// the last picture and amount. Without a role the amount shown is 0.
void Pad_Firework::UpdateDiamond() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__UpdateDiamond_Void__Delegate", this);
    int32_t type = 0, cost = 0;
    if (const OperatorFireworkCalls* fw = Fw()) fw->GetFireworkCost(type, cost);
    if (type != 1 && type != 2) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (currDiamondPic) currDiamondPic->SetSpriteName(type == 1 ? "新钻石（小）" : "新绑钻（小）");
    if (currDiamond) currDiamond->SetText(std::to_string(role ? (type == 1 ? role->yb : role->bndyb) : 0));
}

void Pad_Firework::SetActEndTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__SetActEndTime_Void__Delegate", this);
    const OperatorFireworkCalls* fw = Fw();
    const int64_t end = fw ? fw->GetFireworkActEndTime() : 0;
    const int64_t now = TimerManager::Main().GetServerSeconds();
    if (!actEndTime) return;
    // No showing activity (end 0) reads as ended whatever the clock says.
    if (end < now || end == 0) {
        actEndTime->SetText(common::GameTexts::Language("RichmanTip", "ActiveEnd"));
        return;
    }
    // The return above leaves end at or after now, so the cast never gets a negative number. With
    // end 1000 and now 940 the text counts 60 seconds, and at 1000 it still shows 0 left.
    actEndTime->SetText(DebugTrace::Printf(common::GameTexts::Language("LuckyEgg", "ActTime"),
                                           UIUtility::FormatTotalSeconds3(uint32_t(end - now))));
}

// Dropping the remainder of _t makes the interval slightly longer than a second, but no error
// builds up, because SetActEndTime works from the server clock each time.
void Pad_Firework::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__FixedUpdate_Void__Delegate", this);
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return;
    _t = 0;
    SetActEndTime();
}

void Pad_Firework::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

// The click sound plays even when the template set no page; the three handlers below do the same.
void Pad_Firework::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__OnClickHelp_Void__Delegate", this);
    if (helpPage) helpPage->ShowPage(true);
    FwSound();
}

void Pad_Firework::OnClickAddDiamond() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__OnClickAddDiamond_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun(kAddDiamondLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    FwSound();
}

void Pad_Firework::OnClickExchange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__OnClickExchange_Void__Delegate", this);
    if (shopPage) shopPage->ShowPage(true);
    FwSound();
}

void Pad_Firework::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_Firework__OnClickBuy_Void__Delegate", this);
    if (buyDialog) buyDialog->ShowPage(true);
    FwSound();
}
