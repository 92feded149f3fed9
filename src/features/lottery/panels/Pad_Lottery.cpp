/*
 * Feeds the wheel of LotteryWheelPanel with this lottery's data: the helpers read the activity
 * data, and the methods pass the values on to the base's drawing and showing calls. ShowPad builds
 * the wheel while _first is set, then refreshes counts, cost, buttons, red dots and end time.
 * Draws leave through SendDraw, and once results are accepted the button and red dots are read
 * again. The data may be absent, in which case empty lists and zeros take its place.
 */
#include "features/lottery/panels/Pad_Lottery.h"

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadLotteryEvents.h"
#include "features/lottery/panels/LotteryShop.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

using AppEv = PadLotteryEvents;

CORV_TYPE(Pad_Lottery, LotteryWheelPanel);

namespace {

OperatorLotteryCalls* OperatorApp() { return OperatorAppCalls::Lottery(); }

// The empty map is static because the function returns a reference to it.
const std::map<int32_t, bool>& AppStates() {
    static const std::map<int32_t, bool> kNone;
    return OperatorApp() ? OperatorApp()->GetLotteryCntAwdState() : kNone;
}
int32_t AppCnt() { return OperatorApp() ? OperatorApp()->LotteryCnt : 0; }
// A remaining time of 0 or less means the free draw is ready; without the data there is none.
bool AppFree() { return OperatorApp() && OperatorApp()->FreeLotteryTm < 1; }
// Gives the type alone, 0 without the data; the price itself is kept in _cost by SetCost.
int32_t AppCostType() {
    int32_t type = 0, cost = 0;
    if (OperatorApp()) OperatorApp()->GetLotteryCost(type, cost);
    return type;
}

}  // namespace

void Pad_Lottery::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_lottery";
}

void Pad_Lottery::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLotteryEvents>();
}

// SecondPanel is hidden here so that it is not still open when the panel is next enabled. The draw
// info request goes out on each disable.
void Pad_Lottery::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    if (SecondPanel) SecondPanel->SetActive(false);
    CServicesBackStageApp::SendGetLuckDrawInfoMsg(3, 0);
}

void Pad_Lottery::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    CollectEffects();
}

void Pad_Lottery::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetWheelTexts();
}

void Pad_Lottery::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    BindWheelButtons();
}

void Pad_Lottery::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    OperatorLotteryCalls* app = OperatorApp();
    // Set before the early return, so that closing the panel clears the flag too.
    if (app) app->IsOpenLottery = isShow;
    if (!isShow) return;
    // Clears the state of a spin that was cut short when the panel was closed.
    _spinning = false;
    if (_first) Init();
    ShowDrawCnt(AppCnt());
    SetCost();
    SetCntAwdState();
    if (TogCollider) TogCollider->SetActive(false);
    SetBtn();
    SetRed();
    if (app) {
        app->FirstLoginLotteryRed = false;
        app->DailyFirstOpen(1);
    }
    SetActEndTime();
}

// ProcessWheelEvent takes the message ids as plain numbers, and this call names the three that
// belong to this lottery.
void Pad_Lottery::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    ProcessWheelEvent(msg, uint16_t(AppEv::LotteryRes), uint16_t(AppEv::ExchangeRes), uint16_t(AppEv::CheckCntAwdRes));
}

// The static empty lists stand in when there is no data, giving a wheel without awards. The
// positions are held in a local so that the pointer to them stays valid during BuildWheel; it must
// not be kept after Init returns.
void Pad_Lottery::Init() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__Init_Void__Delegate", this);
    static const std::map<int32_t, BagItemPtr> kNoAwds;
    static const CntAwdData kNoRewards;
    OperatorLotteryCalls* app = OperatorApp();
    // No highlights while the activity is not listed.
    const std::optional<std::map<int32_t, int32_t>> pos = app ? app->GetLotteryPos() : std::nullopt;
    BuildWheel(app ? app->GetLotteryAwdData() : kNoAwds, pos ? &*pos : nullptr,
               app ? app->GetLotteryCntAwdData() : kNoRewards);
}

void Pad_Lottery::SetCost() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SetCost_Void__Delegate", this);
    int32_t type = 0;
    // Reset first, so that missing data leaves a price of 0 and not the previous one.
    _cost = 0;
    if (OperatorLotteryCalls* app = OperatorApp()) app->GetLotteryCost(type, _cost);
    ShowCost(type);
}

void Pad_Lottery::SetCntAwdState() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SetCntAwdState_Void__Delegate", this);
    ShowCntStates(AppStates(), AppCnt());
}

void Pad_Lottery::SetRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SetRed_Void__Delegate", this);
    ShowRed(AppFree(), AppStates(), AppCnt());
}

void Pad_Lottery::SetBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SetBtn_Void__Delegate", this);
    ShowOneBtn(AppFree());
}

int32_t Pad_Lottery::DrawCnt() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Lottery__DrawCnt_Int32__Delegate", this);
    return AppCnt();
}

void Pad_Lottery::SendDraw(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SendDraw_Int32_Void__Delegate", this, type);
    CServicesBackStageApp::SendDoLuckDraw(type, 0, 0, false);
}

void Pad_Lottery::OnClickLotteryOne() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__OnClickLotteryOne_Void__Delegate", this);
    DrawOne(AppFree(), AppCostType());
}

// Unlike the single draw, this one is not told whether a free draw is ready.
void Pad_Lottery::OnClickLotteryTen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__OnClickLotteryTen_Void__Delegate", this);
    DrawTen(AppCostType());
}

// Results that TakeResults refuses change nothing here. Accepted ones may have used up the free
// draw, so the button and the red dots are read again.
void Pad_Lottery::SetLotteryRes(const LuckDrawList& results) {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SetLotteryRes_List_Void__Delegate", this, &results);
    if (!TakeResults(results, "Pad_Lottery")) return;
    SetBtn();
    SetRed();
}

// Count, free state and reward states are read when the spin ends, so changes that came in while
// it ran are included.
void Pad_Lottery::LotteryFinish() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__LotteryFinish_Void__Delegate", this);
    FinishSpin(AppCnt(), AppFree(), AppStates());
}

void Pad_Lottery::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__OnClickHelp_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(common::GameTexts::Language("LotteryTip", "tips"), false, engine::Vector3::zero());
}

void Pad_Lottery::SetActEndTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__SetActEndTime_Void__Delegate", this);
    // An unlisted activity (end 0) reads as ended; the end second itself still counts down (0 left).
    const int64_t end = OperatorApp() ? OperatorApp()->GetLotteryActEndTime() : 0;
    const int64_t now = int64_t(TimerManager::Main().GetServerSeconds());
    // With end 1000, second 1000 passes false and 0 left, second 1001 passes true and -1; the
    // difference therefore has meaning only when the first argument is false.
    ShowEndTime(end < now, end - now);
}

// The time left is worked out from the server clock on each tick and not counted down, so a late
// tick causes no drift.
void Pad_Lottery::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Lottery__FixedUpdate_Void__Delegate", this);
    if (SecondTick()) SetActEndTime();
}
