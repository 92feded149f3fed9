/*
 * Runs a 22-cell prize wheel from the tap on a draw button to the reward pop-up. A paid tap passes
 * a price check and a dialog, a free one goes straight on, and Draw then either sends the request
 * at once or starts the SpinMoreWheel coroutine, which sends it half-way. TakeResults puts the
 * landing slots of the reply into _purposeList, which the coroutine empties before it calls the
 * finish. _curIndex carries the pointer's slot from one spin to the next, and _spinning keeps a
 * second draw from starting meanwhile.
 */
#include "features/lottery/panels/LotteryWheelPanel.h"

#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryCntRank.h"
#include "features/lottery/panels/LotteryShop.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/lottery.pb.h"
#include "ui/PadHost.h"
#include "ui/PageBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using W = LotteryWheelPanel;

CORV_TYPE(LotteryWheelPanel, PadBase, Field("UpGrid", &W::UpGrid), Field("RightGrid", &W::RightGrid),
          Field("DownGrid", &W::DownGrid), Field("LeftGrid", &W::LeftGrid), Field("Select", &W::Select),
          Field("SelectEffect", &W::SelectEffect), Field("TogCollider", &W::TogCollider),
          Field("AnimationCurves", &W::AnimationCurves), Field("EffextFather", &W::EffextFather),
          Field("RankGrid", &W::RankGrid), Field("RankItem", &W::RankItem), Field("RankCnt", &W::RankCnt),
          Field("RankAwd", &W::RankAwd), Field("HasLottyCnt", &W::HasLottyCnt), Field("CostTypeSp", &W::CostTypeSp),
          Field("CostHundredSp", &W::CostHundredSp), Field("CostDecadeSp", &W::CostDecadeSp),
          Field("CostNumSp", &W::CostNumSp), Field("CloseAnimiTog", &W::CloseAnimiTog),
          Field("CloseAnimiLab", &W::CloseAnimiLab), Field("LotteryOneBtn", &W::LotteryOneBtn),
          Field("LotteryOneBtnLab", &W::LotteryOneBtnLab), Field("LotteryTenBtn", &W::LotteryTenBtn),
          Field("LotteryTenBtnLab", &W::LotteryTenBtnLab), Field("ShopBtn", &W::ShopBtn),
          Field("ShopBtnLab", &W::ShopBtnLab), Field("OpenRankPanelBtn", &W::OpenRankPanelBtn),
          Field("OpenRankPanelBtnLab", &W::OpenRankPanelBtnLab), Field("CloseBtn", &W::CloseBtn),
          Field("helpBtn", &W::helpBtn), Field("actEndTime", &W::actEndTime), Field("SecondPanel", &W::SecondPanel),
          Field("ShopPanel", &W::ShopPanel), Field("RankPanel", &W::RankPanel), Field("Red", &W::Red),
          Method("OnChangeCloseAnimi", &W::OnChangeCloseAnimi));

namespace {

std::string WheelTip(std::string_view key) { return common::GameTexts::Language("LotteryTip", key); }

void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Show(const Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetText(const Ref<UILabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}
void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// The balance a paid draw is checked against: the diamonds, whatever currency the price icon
// shows (the server takes the price in its own currency).
int64_t HeldDiamonds() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->yb : 0;
}

}  // namespace

// Slots count from 0 to 21. From 20 to 3 the way goes past the last cell: 22 - 20 + 3 = 5 steps
// (21, 0, 1, 2, 3). The strict < sends equal slots into the second branch, so 5 to 5 gives 22 and
// the pointer still moves for a repeated result.
int LotteryWheelPanel::LandingSteps(int cur, int target) {
    return cur < target ? target - cur : kMaxItemCnt - cur + target;
}

// The slow wait grows evenly with i / n: for n = 5 it is 0.25, 0.36, 0.47, 0.58 and 0.69 s. As i
// stops at n - 1, kSlowLast is approached but not reached.
float LotteryWheelPanel::StepWait(int i, int n, bool more) {
    CORV_HOTFIX_HOOK(float, "__LotteryWheelPanel__StepWait_Int32_Int32_Boolean_Single__Delegate", nullptr, i, n, more);
    if (more) return kFastStep;
    const float t = n > 0 ? float(i) / float(n) : 0.0f;
    return kSlowFirst + (kSlowLast - kSlowFirst) * t;
}

// 1234 gives 12, 3 and 4; 405 gives 4, 0 and 5; 45 gives 4 and 5. The length tells ShowCost how
// many sprites to show.
std::vector<std::string> LotteryWheelPanel::CostDigits(int32_t cost) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__LotteryWheelPanel__CostDigits_Int32_List__Delegate", nullptr, cost);
    if (cost >= 100) return {std::to_string(cost / 100), std::to_string(cost % 100 / 10), std::to_string(cost % 10)};
    if (cost >= 10) return {std::to_string(cost / 10), std::to_string(cost % 10)};
    return {std::to_string(cost)};
}

float LotteryWheelPanel::SingleSpinTime() {
    CORV_HOTFIX_HOOK(float, "__LotteryWheelPanel__SingleSpinTime_Single__Delegate", nullptr);
    return float(engine::Random::Range(4, 8));
}

// A cell's index in Awds is its slot number, for the prizes in BuildWheel as for the pointer in
// MoveToPos. When a side grid is missing the cells after it move down; the wheel logs this and
// goes on, so both check their index.
void LotteryWheelPanel::BuildAwds() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__BuildAwds_Void__Delegate", this);
    Awds.clear();
    for (const Ref<UIGrid>& grid : {UpGrid, RightGrid, DownGrid, LeftGrid}) {
        if (!grid) continue;
        const Ref<engine::Transform> t = grid->transform();
        for (int i = 0; i < t->childCount(); ++i) Awds.push_back(t->GetChild(i)->gameObject());
    }
    if (int(Awds.size()) != kMaxItemCnt)
        engine::LogErrorF("{}: the wheel has {} slot cells, not {}", gameObject()->name(), Awds.size(), kMaxItemCnt);
}

// The spin passes ++_curIndex, so 22 means one past the last cell and both the member and the
// local index go back to 0. This comes before the guard so that _curIndex wraps even without a
// pointer or cell to show.
void LotteryWheelPanel::MoveToPos(int index) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__MoveToPos_Int32_Void__Delegate", this, index);
    if (index == kMaxItemCnt) {
        _curIndex = 0;
        index = 0;
    }
    if (!Select || index < 0 || index >= int(Awds.size()) || !Awds[size_t(index)]) return;
    Select->transform()->SetParent(Awds[size_t(index)]->transform());
    Select->transform()->SetLocalPosition({0, 0, 0});
}

void LotteryWheelPanel::StartSpin(float time, std::function<void()> act, std::function<void()> finishAction, bool more) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__StartSpin_Single_Action_Action_Boolean_Void__Delegate", this, time,
                     act, finishAction, more);
    StartCoroutine(SpinMoreWheel(Ref<LotteryWheelPanel>(this), time, std::move(act), std::move(finishAction), more));
}

// Holds the panel through a Ref and tests it after the waits, because the panel can be gone when
// the coroutine resumes. The phases are the free spin, a short pause, one landing for each queued
// slot, and the finish.
engine::Routine LotteryWheelPanel::SpinMoreWheel(Ref<LotteryWheelPanel> self, float time, std::function<void()> act,
                                                 std::function<void()> finishAction, bool more) {
    if (!self) co_return;
    self->_spinning = true;
    Show(self->TogCollider, true);
    bool acted = false;
    float elapsed = 0;
    const engine::AnimationCurve* curve = nullptr;
    if (!self->AnimationCurves.empty())
        curve = &self->AnimationCurves[size_t(engine::Random::Range(0, int(self->AnimationCurves.size())))];
    else
        engine::LogErrorF("{}: no speed curve, the pointer steps at the lowest speed", self->gameObject()->name());
    // Starting with a full gauge makes the first frame take a step. After that a curve value of 1
    // adds 0.3 a frame, so the pointer moves on each seventh frame (2.1); a value of 2 needs four
    // frames (2.4).
    float gauge = kStepGauge;
    Show(self->SelectEffect, false);
    Show(self->Select, true);
    self->MoveToPos(self->_curIndex);
    while (elapsed < time) {
        gauge += (curve ? curve->Evaluate(elapsed / time) : 0.0f) * kGaugeRate;
        if (gauge >= kStepGauge) {
            self->MoveToPos(++self->_curIndex);
            gauge = 0;
            // The request goes out only on a step, and acted keeps it to one call. In a 4 s spin
            // it leaves at the first step from 2 s on, which gives the reply the rest of the spin
            // to fill _purposeList.
            if (elapsed >= time * 0.5f && !acted) {
                acted = true;
                if (act) act();
            }
        }
        elapsed += engine::Time().deltaTime();
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    co_await engine::WaitForSeconds{kLandPause};
    // The queue is read again after each landing, so slots added in the meantime are landed on in
    // the same spin; an empty queue leads straight to the finish.
    while (self && !self->_purposeList.empty()) {
        const int p = self->_purposeList.front();
        self->_purposeList.pop_front();
        const int n = LandingSteps(self->_curIndex, p);
        for (int i = 0; i < n; ++i) {
            self->MoveToPos(++self->_curIndex);
            co_await engine::WaitForSeconds{StepWait(i, n, more)};
            if (!self) co_return;
        }
        Show(self->SelectEffect, true);
        co_await engine::WaitForSeconds{kHighlight};
        if (!self) co_return;
        Show(self->SelectEffect, false);
    }
    if (!self) co_return;
    // The flag and TogCollider are released before the finish runs, so code called from
    // finishAction already finds the wheel free for another draw.
    self->_spinning = false;
    Show(self->TogCollider, false);
    if (finishAction) finishAction();
}

// The ids come from the calling panel, so one dispatcher serves panels with different message
// numbers. The cast asks for the exact parameter type: an exchange without data is dropped
// quietly, a draw result without its list is logged.
void LotteryWheelPanel::ProcessWheelEvent(CorvEventFrame::MsgBase& msg, uint16_t lotteryRes, uint16_t exchangeRes,
                                          uint16_t cntAwdRes) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ProcessWheelEvent_MsgBase_UInt16_UInt16_UInt16_Void__Delegate", this,
                     &msg, lotteryRes, exchangeRes, cntAwdRes);
    if (msg.msgId == cntAwdRes) {
        ShowDrawCnt(DrawCnt());
        SetCntAwdState();
        SetRed();
    } else if (msg.msgId == exchangeRes) {
        if (auto* h = dynamic_cast<MsgOneParam<const Com::Message::LuckDrawExchangeMsg*>*>(&msg);
            h && h->Data() && ShopPanel)
            ShopPanel->Refresh(*h->Data());
    } else if (msg.msgId == lotteryRes) {
        if (auto* h = dynamic_cast<MsgOneParam<const LuckDrawList*>*>(&msg); h && h->Data())
            SetLotteryRes(*h->Data());
        else
            engine::LogErrorF("{}: draw result {} without its list", gameObject()->name(), msg.msgId);
    }
}

// The position of an animation in Effects is the number BuildWheel looks up in pos, so the child
// order under EffextFather matters, and this has to run before BuildWheel for the highlights to be
// set.
void LotteryWheelPanel::CollectEffects() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__CollectEffects_Void__Delegate", this);
    if (EffextFather) Effects = EffextFather->GetComponentsInChildren<UISpriteAnimation>(true);
}

void LotteryWheelPanel::SetWheelTexts() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__SetWheelTexts_Void__Delegate", this);
    SetText(RankCnt, WheelTip("RankCnt"));
    SetText(RankAwd, WheelTip("Awd"));
    SetText(CloseAnimiLab, WheelTip("CloseAnimition"));
    SetText(ShopBtnLab, WheelTip("OpenShop"));
    SetText(LotteryOneBtnLab, WheelTip("LotteryADrow"));
    SetText(LotteryTenBtnLab, WheelTip("LotteryTenDrow"));
    SetText(OpenRankPanelBtnLab, WheelTip("RankAwdBtn"));
}

void LotteryWheelPanel::BindWheelButtons() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__BindWheelButtons_Void__Delegate", this);
    lotteryclicks::OnTap(CloseBtn, this, &LotteryWheelPanel::OnClickClose);
    lotteryclicks::OnTap(ShopBtn, this, &LotteryWheelPanel::OnClickOpenShop);
    lotteryclicks::OnTap(LotteryOneBtn, this, &LotteryWheelPanel::OnClickLotteryOne);
    lotteryclicks::OnTap(LotteryTenBtn, this, &LotteryWheelPanel::OnClickLotteryTen);
    lotteryclicks::OnTap(OpenRankPanelBtn, this, &LotteryWheelPanel::OnClickOpenRank);
    lotteryclicks::OnTap(helpBtn, this, &LotteryWheelPanel::OnClickHelp);
}

// awds maps a slot counted from 0 to its prize, and pos marks the slots to highlight by its keys;
// its values are not read. BuildAwds comes first because the prizes are placed by index into Awds.
// Slots outside the cells are skipped.
void LotteryWheelPanel::BuildWheel(const std::map<int32_t, BagItemPtr>& awds, const std::map<int32_t, int32_t>* pos,
                                   const CntAwdData& rewards) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__BuildWheel_Dictionary_Dictionary_List_Void__Delegate", this, awds, pos,
                     rewards);
    BuildAwds();
    for (const auto& [slot, item] : awds)
        if (slot >= 0 && slot < int(Awds.size()) && Awds[size_t(slot)])
            if (Ref<GuiBagItem> cell = Awds[size_t(slot)]->GetComponent<GuiBagItem>())
                cell->SetValue(GuiBagItem::Value(item), false);
    for (size_t i = 0; i < Effects.size(); ++i) {
        if (!Effects[i]) continue;
        const bool lit = pos && pos->contains(int32_t(i));
        if (lit) {
            Effects[i]->SetNamePrefix("02_0");
            Effects[i]->SetFramesPerSecond(10);
        }
        Effects[i]->gameObject()->SetActive(lit);
    }
    if (RankGrid) {
        UIUtility::GeneratePrefab(int32_t(rewards.size()), RankItem, RankGrid->transform(), RankGrid.get(), true);
        // The rows are collected after GeneratePrefab has run. ShowRed and ShowCntStates walk this
        // list, so they touch no row until it is filled. A pair in rewards is count then item,
        // while SetItem takes the item first.
        RankObjs = RankGrid->gameObject()->GetComponentsInChildren<LotteryCntRank>(true);
        for (size_t k = 0; k < rewards.size() && k < RankObjs.size(); ++k) {
            if (!RankObjs[k]) continue;
            RankObjs[k]->gameObject()->SetActive(true);
            RankObjs[k]->SetItem(rewards[k].second, rewards[k].first);
        }
        RankGrid->Reposition();
    }
    _first = false;
    if (CloseAnimiTog) CloseAnimiTog->Set(SkipAnimation(), false);
}

// _cost has to be set before the call. The digits fill the sprites from CostHundredSp on, whatever
// the names say: 45 puts 4 on CostHundredSp and 5 on CostDecadeSp and hides CostNumSp.
void LotteryWheelPanel::ShowCost(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ShowCost_Int32_Void__Delegate", this, type);
    if (CostTypeSp) CostTypeSp->SetSpriteName(type == 1 ? "新钻石（小）" : "新绑钻（小）");
    const std::vector<std::string> digits = CostDigits(_cost);
    const Ref<UISprite> sprites[] = {CostHundredSp, CostDecadeSp, CostNumSp};
    for (size_t i = 0; i < 3; ++i) {
        Show(sprites[i], i < digits.size());
        if (i < digits.size() && sprites[i]) sprites[i]->SetSpriteName(digits[i]);
    }
}

void LotteryWheelPanel::ShowDrawCnt(int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ShowDrawCnt_Int32_Void__Delegate", this, cnt);
    SetText(HasLottyCnt, WheelTip("LotteryCnt") + std::to_string(cnt));
}

void LotteryWheelPanel::ShowOneBtn(bool free) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ShowOneBtn_Boolean_Void__Delegate", this, free);
    SetText(LotteryOneBtnLab, WheelTip(free ? "LotteryFree" : "LotteryADrow"));
}

namespace {
// A count reward is claimable while unclaimed and reached; a count the states do not hold (the
// rewards changed after the rows were made) is neither claimable nor claimed.
bool Claimable(const std::map<int32_t, bool>& states, int32_t need, int32_t cnt) {
    auto it = states.find(need);
    return it != states.end() && it->second && cnt >= need;
}
}  // namespace

void LotteryWheelPanel::ShowRed(bool free, const CntAwdState& states, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ShowRed_Boolean_Dictionary_Int32_Void__Delegate", this, free, states,
                     cnt);
    Show(Red, free);
    for (const Ref<LotteryCntRank>& row : RankObjs)
        if (row) row->SetRed(Claimable(states, row->Cnt, cnt));
}

// The map holds true for a reward still to be claimed. For a need of 10, true with 12 draws gives
// SetState(true) and SetGot(false), true with 9 draws gives false for both, and false gives
// SetState(false) and SetGot(true).
void LotteryWheelPanel::ShowCntStates(const CntAwdState& states, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ShowCntStates_Dictionary_Int32_Void__Delegate", this, states, cnt);
    for (const Ref<LotteryCntRank>& row : RankObjs) {
        if (!row) continue;
        auto it = states.find(row->Cnt);
        row->SetState(Claimable(states, row->Cnt, cnt));
        row->SetGot(it != states.end() && !it->second);
    }
}

// The time is cast to an unsigned 32-bit number, so secondsLeft must not be negative when ended is
// false: -1 would turn into 4294967295 seconds.
void LotteryWheelPanel::ShowEndTime(bool ended, int64_t secondsLeft) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ShowEndTime_Boolean_Int64_Void__Delegate", this, ended, secondsLeft);
    if (ended) {
        SetText(actEndTime, common::GameTexts::Language("RichmanTip", "ActiveEnd"));
        return;
    }
    SetText(actEndTime, DebugTrace::Printf(common::GameTexts::Language("LuckyEgg", "ActTime"),
                                           UIUtility::FormatTotalSeconds3(uint32_t(secondsLeft))));
}

// A result for which LotteryFirstItem returns null adds no prize but still gets its landing, so
// the two lists can differ in length. idx counts from 1 and the cells from 0: idx 1 lands on slot
// 0, idx 22 on slot 21.
bool LotteryWheelPanel::TakeResults(const LuckDrawList& results, const char* who) {
    CORV_HOTFIX_HOOK(bool, "__LotteryWheelPanel__TakeResults_List_String_Boolean__Delegate", this, results, who);
    lotteryItems.clear();
    for (const Com::Message::LuckDrawMsg& r : results)
        if (BagItemPtr item = LotteryFirstItem(r.item(), who)) lotteryItems.push_back(std::move(item));
    if (CloseAnimiTog && CloseAnimiTog->value()) {
        LotteryShowReward(lotteryItems);
        return true;
    }
    for (const Com::Message::LuckDrawMsg& r : results) _purposeList.push_back(r.idx() - 1);
    return false;
}

void LotteryWheelPanel::FinishSpin(int32_t cnt, bool free, const CntAwdState& states) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__FinishSpin_Int32_Boolean_Dictionary_Void__Delegate", this, cnt, free,
                     states);
    LotteryShowReward(lotteryItems);
    ShowDrawCnt(cnt);
    Show(Select, false);
    ShowOneBtn(free);
    ShowRed(free, states, cnt);
    ShowCntStates(states, cnt);
}

bool LotteryWheelPanel::SkipAnimation() const {
    CORV_HOTFIX_HOOK(bool, "__LotteryWheelPanel__SkipAnimation_Boolean__Delegate", this);
    return engine::Settings::GetInt(kSkipKey, 0) == 1 || engine::Settings::GetString(kSkipKey) == "1";
}

void LotteryWheelPanel::OnChangeCloseAnimi() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__OnChangeCloseAnimi_Void__Delegate", this);
    if (CloseAnimiTog) engine::Settings::SetInt(kSkipKey, CloseAnimiTog->value() ? 1 : 0);
}

// With the skip toggle on there is no spin: the request goes out at once and TakeResults shows the
// prizes. Otherwise the same lambda becomes the act of the spin. Both lambdas test their Ref,
// since they can run after the panel is gone.
void LotteryWheelPanel::Draw(int type, float time, bool more) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__Draw_Int32_Single_Boolean_Void__Delegate", this, type, time, more);
    Ref<LotteryWheelPanel> self(this);
    auto send = [type, self] {
        if (!self) return;
        if (type == 6) Show(self->Red, false);
        self->SendDraw(type);
    };
    if (CloseAnimiTog && CloseAnimiTog->value()) {
        send();
        return;
    }
    StartSpin(time, send, [self] { if (self) self->LotteryFinish(); }, more);
}

// Runs when the dialog is answered, which can be long after the tap, so the panel's own condition
// and _spinning are tested here and not at the tap.
void LotteryWheelPanel::ConfirmPaid(int type, float time, bool more) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__ConfirmPaid_Int32_Single_Boolean_Void__Delegate", this, type, time,
                     more);
    if (!CanConfirm()) return;
    if (_spinning) {
        MidTip(WheelTip("WaitLastChange"));
        return;
    }
    Draw(type, time, more);
}

// A free draw skips the price and the dialog, so it has to test _spinning itself; a paid one
// leaves that to ConfirmPaid. The spin time of a paid draw is picked when the dialog is confirmed.
void LotteryWheelPanel::DrawOne(bool free, int32_t arg1 /*costType: the check reads diamonds*/) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__DrawOne_Boolean_Int32_Void__Delegate", this, free, arg1);
    ClickSound();
    if (free) {
        if (_spinning) MidTip(WheelTip("WaitLastChange"));
        else Draw(6, SingleSpinTime(), false);
        return;
    }
    if (HeldDiamonds() < _cost) {
        MidTip(common::GameTexts::Language("shop", "nodiamond"));
        return;
    }
    Ref<LotteryWheelPanel> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DebugTrace::Printf(WheelTip("CostYbOne"), std::to_string(_cost)), [self] {
            if (self) self->ConfirmPaid(1, SingleSpinTime(), false);
        }, {});
}

void LotteryWheelPanel::DrawTen(int32_t arg0 /*costType: the check reads diamonds*/) {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__DrawTen_Int32_Void__Delegate", this, arg0);
    ClickSound();
    // Ten draws cost ten times _cost: at 30 the player needs 300. The product is formed in 64
    // bits, so the comparison holds for prices where ten times the value leaves the 32-bit range.
    if (HeldDiamonds() < int64_t(_cost) * 10) {
        MidTip(common::GameTexts::Language("shop", "nodiamond"));
        return;
    }
    Ref<LotteryWheelPanel> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(DebugTrace::Printf(WheelTip("CostYbOne"), std::to_string(_cost * 10)), [self] {
            if (self) self->ConfirmPaid(2, kTenSpinTime, true);
        }, {});
}

// Going back to 0 discards what is over a second: calls 0.3 s apart give true on the fourth (1.2)
// and then start again from 0, not from 0.2.
bool LotteryWheelPanel::SecondTick() {
    CORV_HOTFIX_HOOK(bool, "__LotteryWheelPanel__SecondTick_Boolean__Delegate", this);
    _t += engine::Time().deltaTime();
    if (_t < 1.0f) return false;
    _t = 0;
    return true;
}

void LotteryWheelPanel::OnClickOpenShop() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__OnClickOpenShop_Void__Delegate", this);
    Show(SecondPanel, true);
    if (ShopPanel) ShopPanel->ShowPage(true);
    ClickSound();
}

void LotteryWheelPanel::OnClickOpenRank() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__OnClickOpenRank_Void__Delegate", this);
    Show(SecondPanel, true);
    if (RankPanel) RankPanel->ShowPage(true);
    ClickSound();
}

void LotteryWheelPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LotteryWheelPanel__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

// Returns the position of the first prize with this id in lotteryItems, or -1: with ids 7, 9, 7 a
// search for 7 gives 0.
int LotteryWheelPanel::CheckRepeatItem(int32_t id) const {
    CORV_HOTFIX_HOOK(int, "__LotteryWheelPanel__CheckRepeatItem_Int32_Int32__Delegate", this, id);
    for (size_t i = 0; i < lotteryItems.size(); ++i)
        if (lotteryItems[i] && lotteryItems[i]->ItemId == id) return int(i);
    return -1;
}
