/*
 * Runs the egg-smashing activity panel over the state held by OperatorLuckyEggCalls. ShowPad draws
 * everything once; afterwards messages refresh single parts through ProcessEvent, and FixedUpdate
 * renews the time texts about once a second. The smash buttons and the SmashEgg message all end in
 * SmashEgg, which checks that the activity is running, picks the free or the paid way and sends
 * the request, mostly after a confirmation. The state object may be absent, so methods that read
 * it check for null and show empty values or return.
 */
#include "features/lottery/panels/Pad_LuckyEgg.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadLuckyEggEvents.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LuckyEgg.h"
#include "features/lottery/panels/LuckyEggBigAwdPage.h"
#include "features/lottery/panels/LuckyEggDialogs.h"
#include "features/lottery/panels/LuckyEggSubPages.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using P = Pad_LuckyEgg;
using EggEv = PadLuckyEggEvents;

// Ties the members to the names the template uses, so a name here and its member have to change
// together with the template.
CORV_TYPE(Pad_LuckyEgg, PadBase, Field("CloseBtn", &P::CloseBtn), Field("SmashOneBtn", &P::SmashOneBtn),
          Field("SmashOneLab", &P::SmashOneLab), Field("SmashAllBtn", &P::SmashAllBtn),
          Field("SmashAllLab", &P::SmashAllLab), Field("SmashFreeRed", &P::SmashFreeRed),
          Field("SmashFreeTime", &P::SmashFreeTime), Field("CostDiamond", &P::CostDiamond),
          Field("CostDiamondSprite", &P::CostDiamondSprite), Field("LuckySlider", &P::LuckySlider),
          Field("LuckySliderLab", &P::LuckySliderLab), Field("LuckyLab", &P::LuckyLab),
          Field("ShowRewardGrid", &P::ShowRewardGrid), Field("ShowRewardItems", &P::ShowRewardItems),
          Field("ShowBigRewardItem", &P::ShowBigRewardItem), Field("BigAwdBtn", &P::BigAwdBtn),
          Field("BigAwdLab", &P::BigAwdLab), Field("EggsCntAwdRed", &P::EggsCntAwdRed),
          Field("ActTimeLab", &P::ActTimeLab), Field("AwdTipLab", &P::AwdTipLab), Field("PreviewLab", &P::PreviewLab),
          Field("SkipAnim", &P::SkipAnim), Field("SkipAnimLab", &P::SkipAnimLab), Field("PreviewBtn", &P::PreviewBtn),
          Field("SecondPanel", &P::SecondPanel), Field("LuckyEggs", &P::LuckyEggs), Field("HelpPage", &P::HelpPage),
          Field("LogPage", &P::LogPage), Field("TotalAwdPage", &P::TotalAwdPage), Field("BigAwdPage", &P::BigAwdPage),
          Field("ReceiveDialog", &P::ReceiveDialog), Field("ConfirmDialog", &P::ConfirmDialog));

namespace {

std::string EggTip(std::string_view key) { return common::GameTexts::Language("LuckyEgg", key); }
// Fetched anew at each use instead of being kept, and null when there is no such object.
OperatorLuckyEggCalls* Eggs() { return OperatorAppCalls::LuckyEgg(); }
void EggSound() {
    // The sound is a replaceable callback, so it may be unset and is tested before the call.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
void EggLab(const Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}
// The toggle's two captions: its first child's label and that of its second child's first child.
void SetToggleLabels(const Ref<UIToggle>& t, const std::string& text) {
    if (!t) return;
    const Ref<engine::Transform> tr = t->transform();
    if (tr->childCount() > 0)
        if (Ref<UILabel> l = tr->GetChild(0)->gameObject()->GetComponent<UILabel>()) l->SetText(text);
    // Both levels are counted before they are entered, since a toggle may lack the second caption.
    if (tr->childCount() > 1 && tr->GetChild(1)->childCount() > 0)
        if (Ref<UILabel> l = tr->GetChild(1)->GetChild(0)->gameObject()->GetComponent<UILabel>()) l->SetText(text);
}

}  // namespace

void Pad_LuckyEgg::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_luckyegg";
}

void Pad_LuckyEgg::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    for (const Ref<LuckyEgg>& egg : LuckyEggs)
        if (egg) egg->Init();
}

void Pad_LuckyEgg::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // Captured by the toggle handlers below, which test it again when they fire.
    Ref<P> self(this);
    lotteryclicks::OnTap(CloseBtn, this, &P::OnClickClose);
    lotteryclicks::OnTap(SmashOneBtn, this, &P::OnClickSmashOne);
    lotteryclicks::OnTap(SmashAllBtn, this, &P::OnClickSmashAll);
    lotteryclicks::OnTap(BigAwdBtn, this, &P::OnClickBigAwdBtn);
    for (const Ref<UIToggle>& t : Toggles)
        if (t)
            t->onChange.push_back(EventDelegate([self] {
                // The toggles share this one handler, which finds out from UIToggle::current which
                // of them changed.
                if (self) self->RightTogValueChange();
            }));
}

void Pad_LuckyEgg::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    EggLab(SmashOneLab, EggTip("SmashOne"));
    EggLab(SmashAllLab, EggTip("SmashAll"));
    EggLab(LuckyLab, EggTip("Lucky"));
    EggLab(BigAwdLab, EggTip("BigAwd"));
    EggLab(AwdTipLab, EggTip("AwdTip"));
    EggLab(PreviewLab, EggTip("Preview"));
    EggLab(SkipAnimLab, EggTip("SkipAnim"));
    // Matched to Toggles by index, so the toggles must stand in this order: help, log, total
    // rewards. RightTogValueChange goes by object name instead, and both have to agree.
    const char* keys[] = {"HelpTog", "LogTog", "TotalAwdTog"};
    // Stops at the shorter of the two lists, so extra toggles keep their captions.
    for (size_t i = 0; i < Toggles.size() && i < std::size(keys); ++i) SetToggleLabels(Toggles[i], EggTip(keys[i]));
}

void Pad_LuckyEgg::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLuckyEggEvents>();
}

void Pad_LuckyEgg::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
}

// Redraws the whole panel from current state on each show; on hide only the base's part runs.
void Pad_LuckyEgg::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (!isShow) return;
    SetEggState();
    SetEggsLucky();
    SetShowRewardItem();
    SetShowBigRewardItem();
    // Starts with no side page selected, whatever was on when the panel was last closed.
    OnClickCloseToggles();
    SetActEndTime();
    CheckRed();
    // Called on every show; this panel does not itself check whether it is the first one of the
    // day.
    if (OperatorLuckyEggCalls* eggs = Eggs()) eggs->DailyFirstOpen(3);
}

void Pad_LuckyEgg::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    switch (EggEv(msg.msgId)) {
        case EggEv::UpdateEggState: SetEggState(); break;
        case EggEv::UpdateEggsLucky: SetEggsLucky(); break;
        case EggEv::UpdateEggsCntAwd:
            // The page is refilled only while it is open, but the red mark on the main panel is
            // updated either way.
            if (TotalAwdPage && TotalAwdPage->IsShow()) TotalAwdPage->SetItem();
            CheckCntAwdRed();
            break;
        case EggEv::UpdateEggsAwdList: SetShowRewardItem(); break;
        case EggEv::UpdateEggsBestAwdState:
            SetShowBigRewardItem();
            // The grand prize's state can change whether something is there to collect, so the red
            // mark is checked again.
            CheckCntAwdRed();
            break;
        case EggEv::SmashEgg:
            // The message carries the same three values SmashEgg takes: type, positions and count.
            // A message with another payload fails the cast and is ignored.
            if (auto* h = dynamic_cast<MsgThreeParam<int32_t, std::vector<int32_t>, int32_t>*>(&msg))
                SmashEgg(h->Data(), h->DataTwo(), h->DataThree());
            break;
        case EggEv::ReceiveReward:
            if (auto* h = dynamic_cast<MsgOneParam<std::vector<BagItemPtr>>*>(&msg);
                h && !h->Data().empty() && ReceiveDialog) {
                // Filled before it is shown, so the dialog does not appear with the previous
                // reward; an empty reward list opens nothing.
                ReceiveDialog->SetItem(h->Data());
                ReceiveDialog->ShowPage(true);
            }
            break;
        case EggEv::CloseToggles: OnClickCloseToggles(); break;
        default: break;
    }
}

// Updates the eggs and the price of smashing all. Egg positions count from 1 and list slots from
// 0, so position 1 goes to slot 0. Positions outside the list, such as 0, are skipped.
void Pad_LuckyEgg::SetEggState() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SetEggState_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    if (eggs)
        for (const auto& [pos, state] : eggs->GetEggState())
            if (pos >= 1 && pos <= int32_t(LuckyEggs.size()) && LuckyEggs[size_t(pos - 1)])
                LuckyEggs[size_t(pos - 1)]->SetEgg(pos, state);
    EggLab(CostDiamond, std::to_string(eggs ? eggs->GetSmashAllCost() : 0));
    int32_t type = 0, cost = 0;
    if (eggs) eggs->GetEggCost(type, cost);
    // Type 1 shows the diamond icon and any other type the bound-diamond one, which is also what
    // appears without data, as type then stays 0.
    if (CostDiamondSprite) CostDiamondSprite->SetSpriteName(type == 1 ? "新钻石（小）" : "新绑钻（小）");
}

void Pad_LuckyEgg::SetEggsLucky() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SetEggsLucky_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    const int32_t cur = eggs ? eggs->goldenEggsLucky : 0, max = eggs ? eggs->MaxLuckyValue() : 0;
    // No running activity (maximum 0): an empty bar.
    if (LuckySlider) LuckySlider->SetValue(max > 0 ? float(cur) / float(max) : 0.0f);
    EggLab(LuckySliderLab, std::to_string(cur) + "/" + std::to_string(max));
}

// Shows one item per ordinary award. The grid's entries are cloned from the first one, so that
// entry must exist; if it does not, the list is used as it stands.
void Pad_LuckyEgg::SetShowRewardItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SetShowRewardItem_Void__Delegate", this);
    static const std::vector<Com::Message::GoldenEggsAwdMsg> kNone;
    const OperatorLuckyEggCalls* eggs = Eggs();
    const auto& awards = eggs ? eggs->eggsNormalItemAwdMsg : kNone;
    std::vector<BagItemPtr> items;
    for (const auto& a : awards) {
        std::vector<BagItemPtr> got = UIUtility::GetRechargeInfo(a.reward());
        // Only the first item of an award is shown, and an award that yields none takes up no
        // slot.
        if (!got.empty()) items.push_back(got[0]);
    }
    if (ShowRewardGrid && !ShowRewardItems.empty() && ShowRewardItems[0]) {
        UIUtility::GeneratePrefab(int32_t(items.size()), ShowRewardItems[0]->gameObject(), ShowRewardGrid->transform(),
                                  ShowRewardGrid.get(), true);
        // The list is read again because the grid may now hold a different number of entries; the
        // old one would miss new clones. Inactive entries are included.
        ShowRewardItems = ShowRewardGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
    }
    UIUtility::SetItem(&items, ShowRewardItems, ShowRewardGrid.get(), nullptr, true, false);
}

void Pad_LuckyEgg::SetShowBigRewardItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SetShowBigRewardItem_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    // With no grand prize known the slot keeps what it showed before.
    if (!eggs || eggs->eggsGoldenItemAwdMsg.empty() || !ShowBigRewardItem) return;
    // Only the first golden award counts, and of it only the first item.
    std::vector<BagItemPtr> got = UIUtility::GetRechargeInfo(eggs->eggsGoldenItemAwdMsg.front().reward());
    if (!got.empty()) ShowBigRewardItem->SetValue(GuiBagItem::Value(got[0]), false);
}

void Pad_LuckyEgg::SetActEndTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SetActEndTime_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    const int64_t end = eggs ? eggs->GetEggActEndTime() : 0;
    const int64_t now = TimerManager::Main().GetServerSeconds();
    // An end of 0 stands for no activity. When end equals now the countdown still shows, with 0
    // seconds; the ended text follows once end lies in the past.
    if (end < now || end == 0) {
        EggLab(ActTimeLab, common::GameTexts::Language("RichmanTip", "ActiveEnd"));
        return;
    }
    // The difference cannot be negative after the check above, so the cast to unsigned does not
    // wrap around.
    EggLab(ActTimeLab, DebugTrace::Printf(EggTip("ActTime"), UIUtility::FormatTotalSeconds3(uint32_t(end - now))));
}

// Keeps three things in step: the red mark, the button's caption and the wait until the next free
// egg. The wait is blank when an egg is free now or there is no data.
void Pad_LuckyEgg::SetFreeEggTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SetFreeEggTime_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    const bool free = eggs && eggs->isFreeEgg();
    if (SmashFreeRed) SmashFreeRed->SetActive(free);
    EggLab(SmashOneLab, EggTip(free ? "SmashFree" : "SmashOne"));
    EggLab(SmashFreeTime, free || !eggs ? std::string() : eggs->GetNextFreeTime());
}

void Pad_LuckyEgg::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__CheckRed_Void__Delegate", this);
    CheckCntAwdRed();
    SetFreeEggTime();
    // The first-login mark is used up here, so calling CheckRed has a lasting effect beyond the
    // display.
    if (OperatorLuckyEggCalls* eggs = Eggs()) eggs->FirstLoginLuckyEggRed = false;
}

void Pad_LuckyEgg::CheckCntAwdRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__CheckCntAwdRed_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    if (EggsCntAwdRed) EggsCntAwdRed->SetActive(eggs && eggs->isRedEggsCntAwd());
}

// Adds up frame time and refreshes after at least one second. The remainder is dropped, so the
// interval can run slightly over, but the end time is taken from the server clock on each refresh
// and does not drift.
void Pad_LuckyEgg::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__FixedUpdate_Void__Delegate", this);
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return;
    _t = 0;
    SetActEndTime();
    SetFreeEggTime();
}

void Pad_LuckyEgg::OnClickCloseToggles() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__OnClickCloseToggles_Void__Delegate", this);
    // Should a change still reach RightTogValueChange, it returns for a toggle that is off, so no
    // page opens from here.
    for (const Ref<UIToggle>& t : Toggles)
        if (t) t->Set(false, false);
}

// Picks one of the unbroken eggs at random. States 1 and 2 count as unbroken, and the egg's state
// is passed on as the request type.
void Pad_LuckyEgg::OnClickSmashOne() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__OnClickSmashOne_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    if (!eggs) return;
    std::vector<std::pair<int32_t, int32_t>> unbroken;
    for (const auto& [pos, state] : eggs->GetEggState())
        if (state == 1 || state == 2) unbroken.emplace_back(pos, state);
    // Must come before the draw, because an empty list has no element to pick.
    if (unbroken.empty()) return;
    // The upper bound is exclusive for whole numbers: three eggs give an index from 0 to 2.
    const auto& [pos, state] = unbroken[size_t(engine::Random::Range(0, int(unbroken.size())))];
    SmashEgg(state, {pos}, 1);
}

void Pad_LuckyEgg::OnClickSmashAll() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__OnClickSmashAll_Void__Delegate", this);
    const OperatorLuckyEggCalls* eggs = Eggs();
    std::vector<int32_t> ordinary;
    if (eggs)
        for (const auto& [pos, state] : eggs->GetEggState())
            if (state == 1) ordinary.push_back(pos);
    // With no ordinary egg left the request still goes, without positions, at a price of 0.
    SmashEgg(1, ordinary, 1);
}

// Common end of both buttons and the SmashEgg message. Once the activity is over it shows a tip
// and sends nothing.
void Pad_LuckyEgg::SmashEgg(int32_t type, const std::vector<int32_t>& indexs, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__SmashEgg_Int32_List_Int32_Void__Delegate", this, type, &indexs, cnt);
    EggSound();
    const OperatorLuckyEggCalls* eggs = Eggs();
    if (!eggs || eggs->isEggsEnd()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(EggTip("EndTip"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    int32_t costType = 0, cost = 0;
    eggs->GetEggCost(costType, cost);
    // The price follows the number of positions, not cnt: a cost of 20 and three positions make
    // 60. It is only shown in the dialog and is not part of the request.
    const int32_t total = cost * int32_t(indexs.size());
    // Captures copies, because the dialog may run this long after the caller's list is gone.
    auto send = [type, indexs, cnt] { CServicesBackStageApp::SendDoGoldenEggs(type, indexs, cnt); };
    // The free way needs type 1 and exactly one position. It has its own prompt and sends type 4
    // in place of 1, so ConfirmDialog and its skip setting play no part in it.
    if (type == 1 && indexs.size() == 1 && eggs->isFreeEgg()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowSystemTip(EggTip("FreeDesc"), [indexs, cnt] { CServicesBackStageApp::SendDoGoldenEggs(4, indexs, cnt); },
                                {});
        return;
    }
    // Sends at once when the player has chosen to skip the question, and also when there is no
    // dialog to ask with.
    if (!ConfirmDialog || ConfirmDialog->IsSkip()) {
        send();
        return;
    }
    // Action and price are set before the page opens, so it cannot show or run those of an earlier
    // smash.
    ConfirmDialog->SetSureAction(send);
    ConfirmDialog->SetCostNum(costType, total);
    ConfirmDialog->ShowPage(true);
}

void Pad_LuckyEgg::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_LuckyEgg::OnClickBigAwdBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__OnClickBigAwdBtn_Void__Delegate", this);
    if (BigAwdPage) BigAwdPage->ShowPage(true);
    EggSound();
}

// Opens the side page that belongs to the toggle just switched on. It also runs when a toggle goes
// off, and those calls are dropped, as are toggles of another group.
void Pad_LuckyEgg::RightTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_LuckyEgg__RightTogValueChange_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    if (!t || !t->value() || t->group != kToggleGroup) return;
    const std::string& name = t->gameObject()->name();
    // The toggle's object name selects the page, so renaming the object in the template breaks the
    // link. The casts give the three page types one common pointer type.
    PageBase* page = name == "Help"       ? static_cast<PageBase*>(HelpPage.get())
                     : name == "Log"      ? static_cast<PageBase*>(LogPage.get())
                     : name == "TotalAwd" ? static_cast<PageBase*>(TotalAwdPage.get())
                                          : nullptr;
    // Covers an unknown name as well as a page that is not set; neither plays the sound.
    if (!page) return;
    page->ShowPage(true);
    EggSound();
}
