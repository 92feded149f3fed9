/*
 * Fills the rows of the festival pages and turns their taps into requests. A reward row is driven
 * through SetInfo: the first call binds the tap, then a copy of the message is stored and the
 * rewards, count and button are drawn from it. Progress and claims are read from the shared
 * OperatorAppCalls::Festival() data, so a row shows the state as of its last fill and has to be
 * filled again to show a change. A tap sends the id held in the stored copy and leaves the row's
 * look alone. The double-drop row takes an instance type instead of a message and opens a panel by
 * link, while the active-point rows are only registered here.
 */
#include "features/lottery/panels/FestivalRows.h"

#include <algorithm>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/Pad_Festival.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;
using CR = FestivalContinuousRechargeItem;
using TC = FestivalTotalConsumeItem;
using TR = FestivalTotalRechargeItem;
using EX = FestivalExchangeItem;
using LA = FestivalLoginAwdItem;
using DD = FestivalDoubleDropItem;
using AT = FestivalActivePointTargetItem;
using AA = FestivalActivePointAwdItem;

CORV_TYPE(FestivalClaimRow, engine::Behaviour, Field("desc", &FestivalClaimRow::desc),
          Field("needNum", &FestivalClaimRow::needNum), Field("diamondSprite", &FestivalClaimRow::diamondSprite),
          Field("getBtn", &FestivalClaimRow::getBtn), Field("getBtnLab", &FestivalClaimRow::getBtnLab),
          Field("bagItems", &FestivalClaimRow::bagItems), Field("grid", &FestivalClaimRow::grid));
// Continuous recharge and consumption list no fields of their own; their labels, button, cells and
// grid are the ones registered for FestivalClaimRow.
CORV_TYPE(FestivalContinuousRechargeItem, FestivalClaimRow);
CORV_TYPE(FestivalTotalConsumeItem, FestivalClaimRow);
// Registered straight on engine::Behaviour, not on FestivalClaimRow: this row has a separate stamp
// (gotTex) and its own label names, so a field added to the claim row does not reach it.
CORV_TYPE(FestivalTotalRechargeItem, engine::Behaviour, Field("TotalRechargeLab", &TR::TotalRechargeLab),
          Field("TotalRechargeCnt", &TR::TotalRechargeCnt), Field("getBtn", &TR::getBtn),
          Field("getBtnLab", &TR::getBtnLab), Field("gotTex", &TR::gotTex), Field("bagItems", &TR::bagItems),
          Field("grid", &TR::grid));
CORV_TYPE(FestivalExchangeItem, engine::Behaviour, Field("bagItem", &EX::bagItem), Field("itemName", &EX::itemName),
          Field("needItem", &EX::needItem), Field("needItemCnt", &EX::needItemCnt),
          Field("canExchangeCnt", &EX::canExchangeCnt), Field("exchangeBtn", &EX::exchangeBtn),
          Field("exchangeBtnLab", &EX::exchangeBtnLab));
CORV_TYPE(FestivalLoginAwdItem, engine::Behaviour, Field("desc", &LA::desc), Field("getBtn", &LA::getBtn),
          Field("getBtnLab", &LA::getBtnLab), Field("receivedTex", &LA::receivedTex), Field("items", &LA::items),
          Field("grid", &LA::grid));
CORV_TYPE(FestivalDoubleDropItem, engine::Behaviour, Field("GrandFather", &DD::GrandFather),
          Field("CopyLevelName", &DD::CopyLevelName), Field("LeftCnt", &DD::LeftCnt), Field("Flag", &DD::Flag),
          Field("GoBtn", &DD::GoBtn), Field("GoBtnLab", &DD::GoBtnLab));
CORV_TYPE(FestivalActivePointTargetItem, engine::Behaviour, Field("targetDesc", &AT::targetDesc),
          Field("targetNum", &AT::targetNum), Field("targetSprite", &AT::targetSprite),
          Field("goTargetBtn", &AT::goTargetBtn), Field("goTargetBtnLab", &AT::goTargetBtnLab));
CORV_TYPE(FestivalActivePointAwdItem, engine::Behaviour, Field("needPointDesc", &AA::needPointDesc), Field("grid", &AA::grid),
          Field("items", &AA::items), Field("getBtn", &AA::getBtn), Field("getBtnLab", &AA::getBtnLab),
          Field("NotReach", &AA::NotReach));

namespace {

std::string RowText(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
// The result can be null, and callers have to test it; the count helpers then fall back to 0 and
// the consumption and cumulative-recharge buttons stay as they are.
OperatorFestivalCalls* RowData() { return OperatorAppCalls::Festival(); }

// recopyLab picks between two forms of SetBtnGrey. Rows that rewrite the button's label between
// fills pass true; rows whose label is set once pass false. A null button is ignored.
void RowGrey(const Ref<engine::GameObject>& btn, bool grey, bool recopyLab) {
    if (!btn) return;
    if (recopyLab) ExtensionMethods::SetBtnGrey(btn->GetComponent<UIButton>(), grey, true);
    else ExtensionMethods::SetBtnGrey(btn->GetComponent<UIButton>(), grey);
}

// The claim button of a continuous-recharge day or a consumption tier: below the need and claimed
// are greyed, only a claimable row can be clicked.
void SetFestClaimBtn(const Ref<engine::GameObject>& btn, const Ref<UILabel>& lab, int32_t done, int32_t need, bool claimed) {
    // With a need of 100: 60 done gives "getreward" greyed, 100 unclaimed gives "getreward" live,
    // and 100 claimed gives "havereceive" greyed. A claim recorded at 60 still reads "getreward",
    // because the claimed text also requires the need to be reached.
    const bool reached = done >= need;
    if (lab) lab->SetText(reached && claimed ? RowText("common", "havereceive") : RowText("taskpanel", "getreward"));
    RowGrey(btn, !reached || claimed, true);
}

// Looks up without inserting, unlike operator[], so the shared data stays untouched. The pointer
// refers into the map and must not be kept past a change to that entry.
template <class V>
const V* RowFind(const std::map<int32_t, V>& m, int32_t key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// A key with no entry counts as 0, the same as no progress yet.
int32_t RowCountIn(const std::map<int32_t, int32_t>& m, int32_t key) {
    const int32_t* v = RowFind(m, key);
    return v ? *v : 0;
}

// The presence of the tier id is what marks a claim; the value stored under it is not looked at,
// so an entry holding 0 is claimed too.
bool TierClaimed(const std::map<int32_t, std::map<int32_t, int32_t>>& states, int32_t appid, int32_t id) {
    const std::map<int32_t, int32_t>* tiers = RowFind(states, appid);
    return tiers && tiers->count(id) > 0;
}

void RowShown(const Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
// Overload for components: it switches the whole game object that carries the widget, not just the
// component.
template <class W>
void RowShown(const Ref<W>& w, bool shown) {
    if (w) w->gameObject()->SetActive(shown);
}

}  // namespace

namespace festivalrows {

// Draws a reward string into a row's cells. The cells vector is in and out: its first element
// serves as the template for further cells, and the vector is then replaced by what is found under
// the grid, so the caller's list stays in step with the scene.
void ShowRewards(const std::string& reward, const Ref<UIGrid>& grid, std::vector<Ref<GuiBagItem>>& cells) {
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    // Without a grid or a first cell there is nothing to copy from, so no cells are made and the
    // items go into whatever cells the row already has.
    if (grid && !cells.empty() && cells[0]) {
        const Ref<engine::GameObject> first = cells[0]->gameObject();
        UIUtility::GeneratePrefab(int32_t(items.size()), first, grid->transform(), grid.get(), first->activeSelf());
        // Cells have to be collected again after generation, or SetItem below would not be handed
        // the new ones. Passing true takes in inactive cells as well, which a shorter reward may
        // have left behind.
        cells = grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
    }
    UIUtility::SetItem(&items, cells, grid.get(), nullptr, true, false);
}

// Chooses the text by comparing the uncapped count, so done equal to need already takes the enough
// key. Capping affects only the number shown: 130 of 100 prints 100 and 100 with capDone, and 130
// and 100 without it.
std::string CntText(const char* notEnoughKey, const char* enoughKey, int32_t done, int32_t need, bool capDone) {
    const int32_t shown = capDone ? std::min(done, need) : done;
    return DebugTrace::Printf(RowText("Festival", done < need ? notEnoughKey : enoughKey), std::to_string(shown),
                              std::to_string(need));
}

std::string DateRange(int32_t start, int32_t end) {
    const TimerManager& tm = TimerManager::Main();
    return tm.GetTimeStr2(start) + "----" + tm.GetTimeStr2(end);
}

void ClickSound() {
    // The sound player is a hook supplied from elsewhere and may be unset, in which case the tap
    // is silent.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

}  // namespace festivalrows

// --- continuous recharge ---

void FestivalContinuousRechargeItem::SetInfo(const Com::Message::ContinuousRechargeMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__FestivalContinuousRechargeItem__SetInfo_ContinuousRechargeMsg_Void__Delegate", this, &msg);
    // SetInfo runs again on every refill, so the tap is bound on the first one only. The handler
    // reads the stored message when tapped, which lets the row be given another day without
    // binding again.
    if (_fitst) {
        lotteryclicks::OnTap(getBtn, this, &CR::OnClickGet);
        _fitst = false;
    }
    // The copy must be stored before the steps below, since SetCntDesc, SetBtn and the later tap
    // read the member and not the argument.
    _continuousRechargeMsg = msg;
    // Cleared first so that a row reused for a day without a state entry does not keep the claim
    // state of the day it showed before.
    _continuousRechargeState.reset();
    if (const OperatorFestivalCalls* data = RowData())
        if (const auto* state = RowFind(data->continuousRechargeState, msg.id())) _continuousRechargeState = *state;
    if (desc) desc->SetText(DebugTrace::Printf(RowText("Festival", "ContinuousRechargeDay"), std::to_string(msg.day())));
    SetItem(msg.reward());
    SetCntDesc();
    SetBtn();
}

void FestivalContinuousRechargeItem::SetItem(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__FestivalContinuousRechargeItem__SetItem_String_Void__Delegate", this, reward);
    festivalrows::ShowRewards(reward, grid, bagItems);
}

void FestivalContinuousRechargeItem::SetCntDesc() {
    CORV_HOTFIX_HOOK(void, "__FestivalContinuousRechargeItem__SetCntDesc_Void__Delegate", this);
    const int32_t need = _continuousRechargeMsg.needcnt();
    int32_t done = _continuousRechargeState ? _continuousRechargeState->rechargecnt() : 0;
    // The running day counts today's recharge before the server's state catches up.
    const OperatorFestivalCalls* data = RowData();
    // Today's figure replaces the state's count and is not added to it. With a need of 100, a
    // state of 40 and 100 paid today, the label reads as reached while SetBtn, still judging by
    // 40, keeps the button greyed until a fill with a newer state.
    if (data && _continuousRechargeMsg.id() == data->ContinuousCurrDay() && PlayerManager::characterInfo)
        done = PlayerManager::characterInfo->TodayPayDiamond;
    if (needNum) needNum->SetText(festivalrows::CntText("CntNotEnoughBlue", "CntEnoughBlue", done, need));
}

void FestivalContinuousRechargeItem::SetBtn() {
    CORV_HOTFIX_HOOK(void, "__FestivalContinuousRechargeItem__SetBtn_Void__Delegate", this);
    // Without the server's state the button keeps its look; the state's count, never today's pay, decides.
    if (!_continuousRechargeState) return;
    // An awardstate of exactly 1 means claimed; any other value leaves the day unclaimed.
    SetFestClaimBtn(getBtn, getBtnLab, _continuousRechargeState->rechargecnt(), _continuousRechargeMsg.needcnt(),
                _continuousRechargeState->awardstate() == 1);
}

// Only sends the request. The claimed look appears when a later SetInfo finds the new state in the
// shared data.
void FestivalContinuousRechargeItem::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__FestivalContinuousRechargeItem__OnClickGet_Void__Delegate", this);
    CServicesBackStageApp::SendGetContinuousRechargeAwd(_continuousRechargeMsg.id());
    festivalrows::ClickSound();
}

// --- consumption ---

void FestivalTotalConsumeItem::SetInfo(const Com::Message::TotalRechargeMsg& msg, int32_t appid_) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumeItem__SetInfo_TotalRechargeMsg_Int32_Void__Delegate", this, &msg, appid_);
    if (_fitst) {
        lotteryclicks::OnTap(getBtn, this, &TC::OnClickGet);
        if (desc) desc->SetText(RowText("Festival", "ContinuousRechargeDesc"));
        _fitst = false;
    }
    // Both the message and the app id must be in place before the count and button steps, which
    // look up progress under appid. One row may serve different apps over time, so neither belongs
    // in the first-time block.
    _totalConsumeMsg = msg;
    appid = appid_;
    festivalrows::ShowRewards(msg.reward(), grid, bagItems);
    SetCntDesc(msg.needcnt());
    SetBtnState();
}

void FestivalTotalConsumeItem::SetCntDesc(int32_t need) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumeItem__SetCntDesc_Int32_Void__Delegate", this, need);
    const OperatorFestivalCalls* data = RowData();
    // The count belongs to the app, not to the tier, so all rows of one app compare the same
    // number: with 300 spent, the tier needing 100 is reached and the one needing 500 is not.
    const int32_t done = data ? RowCountIn(data->totalConsumeCntByAppid, appid) : 0;
    if (needNum) needNum->SetText(festivalrows::CntText("CntNotEnoughGreen", "CntEnoughGreen", done, need));
}

void FestivalTotalConsumeItem::SetBtnState() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumeItem__SetBtnState_Void__Delegate", this);
    const OperatorFestivalCalls* data = RowData();
    // Without data the button keeps its last look, although the count label has already been drawn
    // with 0.
    if (!data) return;
    SetFestClaimBtn(getBtn, getBtnLab, RowCountIn(data->totalConsumeCntByAppid, appid), _totalConsumeMsg.needcnt(),
                TierClaimed(data->totalConsumeStateByAppid, appid, _totalConsumeMsg.id()));
}

void FestivalTotalConsumeItem::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalConsumeItem__OnClickGet_Void__Delegate", this);
    // The tier id goes first and the app id second here, the reverse of SendGetTotalRechargeAwd.
    // Both are plain integers, so the compiler would not notice a swap.
    CServicesBackStageApp::SendGetTotalConsumeAwd(_totalConsumeMsg.id(), appid);
    festivalrows::ClickSound();
}

// --- cumulative recharge ---

void FestivalTotalRechargeItem::SetInfo(const Com::Message::TotalRechargeMsg& msg, int32_t appid_) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargeItem__SetInfo_TotalRechargeMsg_Int32_Void__Delegate", this, &msg, appid_);
    if (_fitst) {
        lotteryclicks::OnTap(getBtn, this, &TR::OnClickGet);
        if (TotalRechargeLab) TotalRechargeLab->SetText(RowText("Festival", "TotalRecharge"));
        // The label can be set once because a claimed tier swaps the button for the stamp instead
        // of changing its text.
        if (getBtnLab) getBtnLab->SetText(RowText("common", "receive"));
        _fitst = false;
    }
    _totalRechargeMsg = msg;
    appid = appid_;
    festivalrows::ShowRewards(msg.reward(), grid, bagItems);
    SetCntDesc(msg.needcnt());
    SetBtnState();
}

void FestivalTotalRechargeItem::SetCntDesc(int32_t need) {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargeItem__SetCntDesc_Int32_Void__Delegate", this, need);
    const OperatorFestivalCalls* data = RowData();
    // Recharge is also counted per app, so every tier row of the app starts from the same total.
    const int32_t done = data ? RowCountIn(data->rechargeCntByAppid, appid) : 0;
    if (TotalRechargeCnt)
        TotalRechargeCnt->SetText(festivalrows::CntText("CntNotEnoughGreen", "CntEnoughGreen", done, need));
}

void FestivalTotalRechargeItem::SetBtnState() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargeItem__SetBtnState_Void__Delegate", this);
    const OperatorFestivalCalls* data = RowData();
    if (!data) return;
    const bool reached = RowCountIn(data->rechargeCntByAppid, appid) >= _totalRechargeMsg.needcnt();
    // A tier claimed below its need (server data) shows the greyed button, not the stamp.
    const bool stamp = reached && TierClaimed(data->totalRechargeStateByAppid, appid, _totalRechargeMsg.id());
    // Button and stamp exclude each other; both are set on every fill because a reused row may
    // have shown the other one before. The grey state matters only while the button is visible, so
    // it is skipped under the stamp.
    RowShown(getBtn, !stamp);
    RowShown(gotTex, stamp);
    if (!stamp) RowGrey(getBtn, !reached, false);
}

void FestivalTotalRechargeItem::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__FestivalTotalRechargeItem__OnClickGet_Void__Delegate", this);
    // App id first, then tier id: the opposite order to the consumption request.
    CServicesBackStageApp::SendGetTotalRechargeAwd(appid, _totalRechargeMsg.id());
    festivalrows::ClickSound();
}

// --- exchange ---

void FestivalExchangeItem::SetInfo(const Com::Message::CommonComposeMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangeItem__SetInfo_CommonComposeMsg_Void__Delegate", this, &msg);
    if (_fitst) {
        lotteryclicks::OnTap(exchangeBtn, this, &EX::OnClickExchange);
        if (exchangeBtnLab) exchangeBtnLab->SetText(RowText("common", "exchange"));
        _fitst = false;
    }
    _commonComposeMsg = msg;
    // SetCntDesc has to run before SetBtn, because it works out LeftCnt, which SetBtn and the tap
    // handler depend on.
    SetCntDesc();
    SetItem();
    SetCost();
    SetBtn();
}

void FestivalExchangeItem::SetCntDesc() {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangeItem__SetCntDesc_Void__Delegate", this);
    const OperatorFestivalCalls* data = RowData();
    const int32_t limit = _commonComposeMsg.limitcnt();
    // Capping the used count at the limit keeps LeftCnt from going below zero: with a limit of 5,
    // 2 used leaves 3, and 7 used leaves 0 rather than -2. An id without an entry counts as
    // unused, so the full limit is offered.
    const int32_t used = std::min(data ? RowCountIn(data->composeState, _commonComposeMsg.id()) : 0, limit);
    LeftCnt = limit - used;
    if (canExchangeCnt)
        canExchangeCnt->SetText(DebugTrace::Printf(RowText("Festival", "CanExchange"), std::to_string(LeftCnt)));
}

void FestivalExchangeItem::SetItem() {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangeItem__SetItem_Void__Delegate", this);
    BagItemPtr item;
    if (UIUtilityHost::GetBagItem)
        item = UIUtilityHost::GetBagItem(ExtensionMethods::StringSplit(_commonComposeMsg.reward(), ","), false);
    // Without the slot the name is left alone too, since it is read from the slot.
    if (!bagItem) return;
    if (item) bagItem->SetValue(GuiBagItem::Value(item), false);
    else bagItem->SetValue(GuiBagItem::Value(), false);
    // The name is asked of the slot and not of the item, so SetValue has to come first. When no
    // item could be made the name is blanked, so a reused row does not keep the old one.
    if (itemName) itemName->SetText(item ? bagItem->ItemName() : std::string());
}

void FestivalExchangeItem::SetCost() {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangeItem__SetCost_Void__Delegate", this);
    const std::string& cost = _commonComposeMsg.costitem();
    if (cost.empty()) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(cost, ",");
    // Only "id,count" names a cost; anything else leaves the cost slot as it was.
    if (parts.size() != 2) return;
    // A cost of "1001,20" gives id 1001 and need 20; "1001" alone or "1001,20,1" has already been
    // turned away by the size check.
    const int32_t id = ExtensionMethods::ToInt(parts[0]), need = ExtensionMethods::ToInt(parts[1]);
    if (needItem) {
        needItem->SetValue(GuiBagItem::Value(BagItem::Create(BagItemType::Generic, id)), false);
        needItem->SetQualSprite("", "");
        needItem->SetBg("", "");
    }
    const int32_t owned = BagPacks::Instance().GetItemNum(id);
    // Passing false shows the real stock: owning 130 of a needed 20 prints 130, not 20.
    if (needItemCnt) needItemCnt->SetText(festivalrows::CntText("CntNotEnoughBlue", "CntEnoughBlue", owned, need, false));
}

void FestivalExchangeItem::SetBtn() {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangeItem__SetBtn_Void__Delegate", this);
    // Only the remaining exchanges grey the button. A shortage of the cost item shows in
    // needItemCnt alone.
    RowGrey(exchangeBtn, LeftCnt < 1, false);
}

void FestivalExchangeItem::OnClickExchange() {
    CORV_HOTFIX_HOOK(void, "__FestivalExchangeItem__OnClickExchange_Void__Delegate", this);
    // Whether the player owns enough of the cost is the server's to say.
    if (LeftCnt <= 0) return;
    CServicesBackStageApp::SendDoCommonCompose(_commonComposeMsg.id());
    festivalrows::ClickSound();
}

// --- login days ---

void FestivalLoginAwdItem::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdItem__OnEnable_Void__Delegate", this);
    engine::Behaviour::OnEnable();
    // The stamp's texture is requested on every enable, whether or not the day is claimed, so it
    // is not tied to SetBtn later switching the stamp on.
    if (receivedTex) DynamicUIManager::LoadTexture("got", receivedTex, {}, true, {});
}

void FestivalLoginAwdItem::SetInfo(const Com::Message::LoginAwdMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdItem__SetInfo_LoginAwdMsg_Void__Delegate", this, &msg);
    if (_fitst) {
        if (getBtnLab) getBtnLab->SetText(RowText("taskpanel", "getreward"));
        lotteryclicks::OnTap(getBtn, this, &LA::OnClickGet);
        _fitst = false;
    }
    // Must precede SetBtn, which takes the day's window from this optional and stops after
    // switching button and stamp if it is empty.
    _loginAwdMsg = msg;
    SetDate(msg.start());
    SetItem(msg.reward());
    SetBtn(msg.id());
}

void FestivalLoginAwdItem::SetDate(int32_t start) {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdItem__SetDate_Int32_Void__Delegate", this, start);
    // start is in seconds on the server's clock, the scale SetBtn compares against. Only month and
    // day are shown, so 5 June becomes 6, the month word, 5 and the day word.
    const common::DateTime t = TimerManager::Main().ConvertIntDateTime(start);
    if (desc)
        desc->SetText(std::to_string(t.Month()) + RowText("common", "Month") + std::to_string(t.Day()) +
                      RowText("common", "Day2"));
}

void FestivalLoginAwdItem::SetItem(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdItem__SetItem_String_Void__Delegate", this, reward);
    festivalrows::ShowRewards(reward, grid, items);
}

void FestivalLoginAwdItem::SetBtn(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdItem__SetBtn_Int32_Void__Delegate", this, id);
    const OperatorFestivalCalls* data = RowData();
    const bool claimed = data && data->loginAwdState.count(id) > 0;
    RowShown(getBtn, !claimed);
    RowShown(receivedTex, claimed);
    if (claimed || !_loginAwdMsg) return;
    const int64_t now = TimerManager::Main().GetServerSeconds();
    // The window includes start and excludes end. For 1000 to 2000: at 999 the button is greyed
    // but still reads "getreward", from 1000 to 1999 it is live, and at 2000 it turns to "Miss"
    // and is greyed. This is judged at fill time, so an open row does not change by itself when
    // the window passes.
    const bool open = _loginAwdMsg->start() <= now && now < _loginAwdMsg->end();
    const bool missed = now >= _loginAwdMsg->end();
    if (getBtnLab) getBtnLab->SetText(missed ? RowText("Festival", "Miss") : RowText("taskpanel", "getreward"));
    RowGrey(getBtn, !open, true);
}

void FestivalLoginAwdItem::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__FestivalLoginAwdItem__OnClickGet_Void__Delegate", this);
    if (_loginAwdMsg) CServicesBackStageApp::SendGetLoginAwd(_loginAwdMsg->id());
    festivalrows::ClickSound();
}

// --- double drops ---

namespace {
// Instance types to the links of their panels: type first + n opens prefix + (base + n).
struct FestDropLinks {
    // Both ends are inclusive.
    int32_t first, last;
    const char* prefix;
    int32_t base;
};
// Type 1 opens openui_copymap_0_0, 204 opens openui_boss_0_4 and 303 opens openui_copymap_2_3.
// Type 307 has its own line because its panel number, 5, follows on from 304's 4 while 305 and 306
// have no link. The first matching line wins, so ranges should not overlap.
constexpr FestDropLinks kFestDropLinks[] = {
    {1, 6, "openui_copymap_0_", 0},
    {200, 208, "openui_boss_0_", 0},
    {300, 304, "openui_copymap_2_", 0},
    {307, 307, "openui_copymap_2_", 5},
};
}  // namespace

std::string FestivalDoubleDropItem::LinkOf(int32_t type) {
    CORV_HOTFIX_HOOK(std::string, "__FestivalDoubleDropItem__LinkOf_Int32_String__Delegate", nullptr, type);
    for (const FestDropLinks& l : kFestDropLinks)
        if (type >= l.first && type <= l.last) return l.prefix + std::to_string(l.base + type - l.first);
    // A type outside the table gives an empty link, which OnClickGo takes as nothing to open.
    return {};
}

void FestivalDoubleDropItem::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleDropItem__OnEnable_Void__Delegate", this);
    engine::Behaviour::OnEnable();
    // Enabling can happen many times, but the label, tap and flag texture do not depend on the
    // type, so they are set up on the first enable only. Repeating this would bind the tap again.
    if (_bound) return;
    _bound = true;
    if (GoBtnLab) GoBtnLab->SetText(RowText("common", "gonow"));
    lotteryclicks::OnTap(GoBtn, this, &DD::OnClickGo);
    if (GrandFather && Flag) GrandFather->LoadTextrue("doubledrop", Flag, true);
}

void FestivalDoubleDropItem::SetData(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleDropItem__SetData_Int32_Void__Delegate", this, type);
    // Kept for the tap, which works out its link from the type last set here.
    _type = type;
    if (CopyLevelName) CopyLevelName->SetText(RowText("copymap", "type_" + std::to_string(type)));
    const CopyMapData* copies = CopyMapData::Get();
    // Missing instance data counts as no entries left, so the row shows 0 in the colour for used
    // up.
    const int32_t left = copies ? copies->GetCopyLevelLeftCnt(type) : 0;
    // The caption and the number carry separate colour codes, so the number alone changes from
    // Font_C7 to Font_C17 once fewer than 1 entry is left.
    if (LeftCnt)
        LeftCnt->SetText(std::string(UIConst::Font_C7) + RowText("common", "leftcnt") + " :" +
                         std::string(left < 1 ? UIConst::Font_C17 : UIConst::Font_C7) + std::to_string(left));
}

void FestivalDoubleDropItem::OnClickGo() {
    CORV_HOTFIX_HOOK(void, "__FestivalDoubleDropItem__OnClickGo_Void__Delegate", this);
    const std::string link = LinkOf(_type);
    // Linkfun is a host hook that may be unset; in that case, or for a type without a link, the
    // tap does nothing.
    if (link.empty() || !PadHost::Linkfun) return;
    PadHost::Linkfun(link, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
