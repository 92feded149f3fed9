/*
 * Feeds the shared LotteryWheelPanel with the server lottery's state, which is read afresh from
 * Pad_LotteryNormalData whenever a part is redrawn. ShowPad builds the wheel while _first is set
 * and then refreshes price, draw count, rewards and button. A click passes through the base's
 * DrawOne or DrawTen, SendDraw puts the request on its way, and the answer comes back through
 * ProcessEvent. SetLotteryRes and LotteryFinish then bring the panel up to date. The time left is
 * the panel's own counter: InitActiveTime sets it and FixedUpdate counts it down.
 */
#include "features/lottery/panels/Pad_LotteryNormal.h"

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/panels/LotteryShop.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

using NormalEv = PadLotteryNormalEvents;

CORV_TYPE(Pad_LotteryNormal, LotteryWheelPanel);

namespace {

// Can return null, so the helpers below fall back to no states, a count of 0 and no free draw.
Pad_LotteryNormalData* Data() { return Pad_LotteryNormalData::Get(); }

const std::map<int32_t, bool>& NormalStates() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no data object.
    static const std::map<int32_t, bool> kNone;
    return Data() ? Data()->GetLotteryCntAwdState() : kNone;
}
int32_t NormalCnt() { return Data() ? Data()->LotteryCnt : 0; }
// A free draw is due once the remaining wait is 0 or less; without data it is never offered.
bool NormalFree() { return Data() && Data()->FreeLotteryTm <= 0; }

}  // namespace

void Pad_LotteryNormal::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_lotteryNormal";
}

// Each enable tries to work out endSpan again, so a value FixedUpdate has counted down is replaced
// when the role is found.
void Pad_LotteryNormal::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLotteryNormalEvents>();
    InitActiveTime();
}

void Pad_LotteryNormal::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    // SecondPanel is hidden too, or a page left open on it would still be active at the next show.
    if (SecondPanel) SecondPanel->SetActive(false);
}

void Pad_LotteryNormal::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    CollectEffects();
}

void Pad_LotteryNormal::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetWheelTexts();
}

void Pad_LotteryNormal::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    BindWheelButtons();
}

void Pad_LotteryNormal::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    Pad_LotteryNormalData* data = Data();
    // Written on hide as well as on show, so it has to stay above the early return.
    if (data) data->IsOpenLottery = isShow;
    if (!isShow) return;
    // Clears a spin state left over from an earlier showing before the controls are refreshed.
    _spinning = false;
    if (_first) Init();
    SetMyLotteryCnt(NormalCnt());
    SetCost();
    SetCntAwdState();
    if (TogCollider) TogCollider->SetActive(false);
    SetBtn();
    SetRed();
    // Showing the panel uses up the first-login mark; hiding it leaves the flag alone.
    if (data) data->FirstLoginLotteryRed = false;
    SetActEndTime();
}

void Pad_LotteryNormal::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base takes plain message numbers, so this panel's own event ids for draw, exchange and
    // count reward are handed to it here.
    ProcessWheelEvent(msg, uint16_t(NormalEv::LotteryRes), uint16_t(NormalEv::ExchangeRes), uint16_t(NormalEv::CheckCntAwdRes));
}

void Pad_LotteryNormal::Init() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__Init_Void__Delegate", this);
    static const std::map<int32_t, BagItemPtr> kNoAwds;
    static const CntAwdData kNoRewards;
    // The base gets a pointer to this local map, so the pointer is valid only until BuildWheel
    // returns.
    const std::map<int32_t, int32_t> pos = Pad_LotteryNormalData::GetLotteryPos();
    Pad_LotteryNormalData* data = Data();
    BuildWheel(data ? data->GetLotteryAwdData() : kNoAwds, &pos, data ? data->GetLotteryCntAwdData() : kNoRewards);
}

void Pad_LotteryNormal::SetCost() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetCost_Void__Delegate", this);
    int32_t type = 0;
    // The call fills both arguments: the price goes straight into the member _cost, which must be
    // set before ShowCost runs.
    Pad_LotteryNormalData::GetLotteryCost(type, _cost);
    ShowCost(type);
}

void Pad_LotteryNormal::SetMyLotteryCnt(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetMyLotteryCnt_Int32_Void__Delegate", this, cnt);
    ShowDrawCnt(cnt);
}

void Pad_LotteryNormal::SetBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetBtn_Void__Delegate", this);
    ShowOneBtn(NormalFree());
}

void Pad_LotteryNormal::SetRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetRed_Void__Delegate", this);
    ShowRed(NormalFree(), NormalStates(), NormalCnt());
}

void Pad_LotteryNormal::SetCntAwdState() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetCntAwdState_Void__Delegate", this);
    ShowCntStates(NormalStates(), NormalCnt());
}

// Lets the base class ask for the draw count without knowing which data object holds it.
int32_t Pad_LotteryNormal::DrawCnt() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_LotteryNormal__DrawCnt_Int32__Delegate", this);
    return NormalCnt();
}

void Pad_LotteryNormal::SendDraw(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SendDraw_Int32_Void__Delegate", this, type);
    CServicesLotteryNormal::SendDoServerLuckDraw(type, 0, 0);
}

// True only while the GUI manager exists and still finds this panel under its name; a missing
// manager counts as no.
bool Pad_LotteryNormal::CanConfirm() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LotteryNormal__CanConfirm_Boolean__Delegate", this);
    GUIManager* ui = GUIManager::Instance();
    return ui && ui->GetPanelObj("Pad_LotteryNormal");
}

void Pad_LotteryNormal::OnClickLotteryOne() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickLotteryOne_Void__Delegate", this);
    // The price lands in a local here, so a click does not touch _cost; only the type, read anew
    // at the click, is used.
    int32_t type = 0, cost = 0;
    Pad_LotteryNormalData::GetLotteryCost(type, cost);
    DrawOne(NormalFree(), type);
}

void Pad_LotteryNormal::OnClickLotteryTen() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickLotteryTen_Void__Delegate", this);
    int32_t type = 0, cost = 0;
    Pad_LotteryNormalData::GetLotteryCost(type, cost);
    DrawTen(type);
}

void Pad_LotteryNormal::SetLotteryRes(const LuckDrawList& results) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetLotteryRes_List_Void__Delegate", this, &results);
    // Results the base turns down change nothing here. For accepted ones the button and red mark
    // are refreshed now, while LotteryFinish hands over the count and reward states.
    if (!TakeResults(results, "Pad_LotteryNormal")) return;
    SetBtn();
    SetRed();
}

void Pad_LotteryNormal::LotteryFinish() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__LotteryFinish_Void__Delegate", this);
    FinishSpin(NormalCnt(), NormalFree(), NormalStates());
}

void Pad_LotteryNormal::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__OnClickHelp_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowHelpTip(common::GameTexts::Language("LotteryNormalTip", "tips"), false, engine::Vector3::zero());
}

// Finds the current role in the login character list and derives the time left from its creation
// time. Without a role, a session or a matching entry, endSpan keeps its value, which starts at 0
// and is shown as ended.
void Pad_LotteryNormal::InitActiveTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__InitActiveTime_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const LoginSession* session = LoginSession::instance;
    if (!role || !session) return;
    for (const CharInfo& info : session->mCharList) {
        // The role's id is narrowed to 32 bits to match the list's type, and negative ids never
        // match.
        if (info.cid != int32_t(role->cid) || info.cid < 0) continue;
        if (info.cid == 0) return;
        // The result may hold no value; endSpan is then left as it was.
        if (auto left = Pad_LotteryNormalData::EventSecondsLeft(info.crtm, TimerManager::Main().GetServerSeconds()))
            endSpan = *left;
        // The first matching entry decides, so later ones are not looked at.
        return;
    }
}

void Pad_LotteryNormal::SetActEndTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__SetActEndTime_Void__Delegate", this);
    ShowEndTime(endSpan <= 0, endSpan);
}

void Pad_LotteryNormal::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormal__FixedUpdate_Void__Delegate", this);
    if (!SecondTick()) return;
    // Takes one off per tick instead of asking the clock again. From 1 it drops to 0, which
    // SetActEndTime shows as ended, and the negative values after that read the same.
    --endSpan;
    SetActEndTime();
}
