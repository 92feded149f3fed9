/*
 * Runs a recharge reward panel with one of two payment tiers on the left, a column of rewards for
 * days paid on the right, and a separate box. What it shows is read afresh from
 * Pad_DailyChargeData and from the role's payment for today. Clicks only send a claim request or
 * open the recharge link; they change no received flag here, and the widgets are redrawn when an
 * UpdateData message reaches ProcessEvent. Awake must build the row objects before OnEnable fills
 * them, and Update keeps the countdown running.
 */
#include "features/activity/panels/Pad_DailyCharge.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_day_pay_reward.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The quoted names are the keys under which members are registered, so renaming a C++ member
// doesn't require changing its key, while editing a key changes what name lookups find.
CORV_TYPE(Pad_DailyCharge, PadBase, Field("LeftReward", &Pad_DailyCharge::LeftReward),
          Field("FunBtn", &Pad_DailyCharge::FunBtn), Field("FunBtnLab", &Pad_DailyCharge::FunBtnLab),
          Field("LeftMoney", &Pad_DailyCharge::LeftMoney), Field("LeftTime", &Pad_DailyCharge::LeftTime),
          Field("Box", &Pad_DailyCharge::Box), Field("BoxAnim", &Pad_DailyCharge::BoxAnim),
          Field("BoxRed", &Pad_DailyCharge::BoxRed), Field("RewardGo", &Pad_DailyCharge::RewardGo),
          Field("Tog60", &Pad_DailyCharge::Tog60), Field("Tog300", &Pad_DailyCharge::Tog300),
          Field("TitleDes", &Pad_DailyCharge::TitleDes), Method("OnChangeToggle", &Pad_DailyCharge::OnChangeToggle),
          Method("OnClickFunBtn", &Pad_DailyCharge::OnClickFunBtn),
          Method("OnClickDailyBox", &Pad_DailyCharge::OnClickDailyBox),
          Method("OnClickCloseBtn", &Pad_DailyCharge::OnClickCloseBtn));

namespace dailychargepanel {

constexpr int kRechargeLink = 308;

// Can be null, so callers test the result each time instead of keeping the pointer.
Pad_DailyChargeData* Data() { return PadDataManager::Get<Pad_DailyChargeData>("DailyChargeData"); }
// With no role present the payment counts as 0, so a tier's full requirement is still shown as
// outstanding.
int32_t TodayPay() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->TodayPayDiamond : 0;
}
std::string Text(std::string_view key) { return common::GameTexts::Language("dailycharge", key); }
void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
void Style(const engine::Ref<UILabel>& l, std::string_view style) {
    if (l) UIUtility::ChangeFontStyle(*l, style);
}
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}
// An entry needs at least three comma-separated parts: "7,2" has two, so it logs a warning and
// yields null. An unset GetBagItem hook ends the same way, and Fill then hides the cell.
BagItemPtr Item(const std::string& entry) {
    const std::vector<std::string> parts = config::SplitKeep(entry, ',');
    if (parts.size() < 3 || !UIUtilityHost::GetBagItem) {
        engine::LogWarningF("Pad_DailyCharge: reward entry '{}' gives no item", entry);
        return nullptr;
    }
    return UIUtilityHost::GetBagItem(parts, false);
}
// Cell k shows entry k of the reward text, the rest hide.
void Fill(const std::vector<engine::Ref<GuiBagItem>>& cells, const std::vector<std::string>& entries) {
    for (size_t k = 0; k < cells.size(); ++k) {
        if (!cells[k]) continue;
        // Positions are kept: an entry that gives no item leaves its own cell hidden, and later
        // items don't move up. Entries beyond the last cell are dropped, so six entries on four
        // cells show the first four.
        BagItemPtr item = k < entries.size() ? Item(entries[k]) : nullptr;
        cells[k]->gameObject()->SetActive(item != nullptr);
        if (item) cells[k]->SetValue(GuiBagItem::Value(item), false);
    }
}
// Yields an empty Ref when the parent, the named child or the component is absent, which is why
// users of the row's widgets test them first.
template <class C>
engine::Ref<C> Child(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    engine::Ref<engine::Transform> t = go ? go->transformRef().Find(name) : engine::Ref<engine::Transform>();
    return t ? t->gameObject()->GetComponent<C>() : engine::Ref<C>();
}

}  // namespace dailychargepanel

namespace dc = dailychargepanel;

Pad_DailyCharge::TempReward::TempReward(engine::Ref<engine::GameObject> go) : Go(go) {
    Title = dc::Child<UILabel>(go, "title");
    Item = dc::Child<GuiBagItem>(go, "item");
    Grid = dc::Child<UIGrid>(go, "grid");
    FunBtn = dc::Child<UIButton>(go, "funbtn");
    if (engine::Ref<engine::Transform> red = go ? go->transformRef().Find("red") : engine::Ref<engine::Transform>())
        Red = engine::Ref<engine::GameObject>(red->gameObject());
    if (FunBtn) {
        FunBtnLab = FunBtn->gameObject()->GetComponentInChildren<UILabel>(true);
        dc::SetText(FunBtnLab, dc::Text("receive"));
        // The row lives in the panel's list for the panel's life; the listener dies with its object.
        TempReward* self = this;
        UIEventListener::Get(engine::Ref<engine::GameObject>(FunBtn->gameObject()))->onClick =
            [self](engine::Ref<engine::GameObject>) { self->OnClickBtn(); };
    }
    _tempList.clear();
}

// Stores the address of the row, not a copy, because UpdateRed and OnClickBtn read it later; the
// row must therefore outlive this object or the next SetInfo.
void Pad_DailyCharge::TempReward::SetInfo(const T_base_day_pay_reward& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge_TempReward__SetInfo_T_base_day_pay_reward_Void__Delegate", this, &row);
    _config = &row;
    const Pad_DailyChargeData* d = dc::Data();
    const int32_t days = d ? d->PayDays : 0;
    // The colour tag goes in front of the progress figures. With 2 days paid and 3 required the
    // text is "[E74444]2/3"; at 3 of 3 it becomes "[198F4E]3/3".
    const std::string tag = days < row.REQUIREMENT ? "[E74444]" : "[198F4E]";
    dc::SetText(Title, common::StringFormat::Format(dc::Text("rwdtitle"),
                                                    tag + std::to_string(days) + "/" + std::to_string(row.REQUIREMENT)));
    const std::vector<std::string> entries = config::SplitKeep(row.REWARD_INFO, ';');
    // Cells are added when short and never removed. With three cells and five entries two clones
    // are made; if a later row has two entries, Fill hides the other three. A missing template or
    // grid ends the loop, since the list could not grow.
    while (_tempList.size() < entries.size() && Item && Grid) {
        engine::Ref<GuiBagItem> cell = engine::Instantiate(Item, engine::Ref<engine::Transform>(Grid->transform()));
        _tempList.push_back(cell);
    }
    dc::Fill(_tempList, entries);
    // Laid out after Fill, because Fill decides which cells are active.
    if (Grid) Grid->Reposition();
    const bool received = d && d->HaveReceiveReward(row.PAY_REWARD_ID);
    if (FunBtn) ExtensionMethods::SetGray(FunBtn, received);
    dc::Style(FunBtnLab, received ? "grey" : "greenbtn");
    UpdateRed();
}

// The dot needs an unclaimed reward and enough paid days; without panel data it is hidden. Before
// the first SetInfo there is no row to judge, so the dot is left as it is.
void Pad_DailyCharge::TempReward::UpdateRed() {
    if (!_config) return;
    const Pad_DailyChargeData* d = dc::Data();
    const bool received = d && d->HaveReceiveReward(_config->PAY_REWARD_ID);
    if (Red) Red->SetActive(!received && d && d->PayDays >= _config->REQUIREMENT);
}

void Pad_DailyCharge::TempReward::OnClickBtn() {
    if (!_config) return;
    const Pad_DailyChargeData* d = dc::Data();
    // The received test comes first, because a claimed row still meets its day requirement and
    // would otherwise send another request.
    if (d && d->HaveReceiveReward(_config->PAY_REWARD_ID)) dc::Tip(dc::Text("havereceive"));
    else if (d && d->PayDays >= _config->REQUIREMENT) CservicesRebateHall::SendReceiveDayPayReward(_config->PAY_REWARD_ID, 1);
    else dc::Tip(dc::Text("notreceive"));
}

void Pad_DailyCharge::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__Awake_Void__Delegate", this);
    PadBase::Awake();
    _rightReward.clear();
    // Each row's click listener holds the address of its TempReward. Reserving the full count
    // keeps emplace_back from reallocating and moving the rows, which would leave those listeners
    // pointing at old storage. Nothing may grow this vector later without rebinding them.
    _rightReward.reserve(RewardGo.size());
    for (const engine::Ref<engine::GameObject>& go : RewardGo) _rightReward.emplace_back(go);
    engine::Ref<Pad_DailyCharge> self(this);
    for (const engine::Ref<UIToggle>& tog : Toggles)
        if (tog)
            EventDelegate::Add(tog->onChange,
                               EventDelegate([self] { if (self) self->OnChangeToggle(); }, this, "OnChangeToggle"));
}

void Pad_DailyCharge::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadDailyChargeEvents>();
    // The tier is chosen before the data is drawn, so the left side is filled for the tier the
    // player is to see.
    ResetToggle();
    UpdateData();
    SetTime();
}

void Pad_DailyCharge::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__InitLanguage_Void__Delegate", this);
    dc::SetText(Tog60, dc::Text("Tog60"));
    dc::SetText(Tog300, dc::Text("Tog300"));
    dc::SetText(TitleDes, dc::Text("TitleDes"));
}

void Pad_DailyCharge::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (msg.msgId == uint16_t(PadDailyChargeEvents::UpdateData)) UpdateData();
}

void Pad_DailyCharge::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__UpdateData_Void__Delegate", this);
    UpdateLeftData();
    // Runs before UpdateRed because SetInfo gives each row the config its dot depends on. When the
    // rows are too few for SetInfo to run, UpdateRed still refreshes the dots against the config
    // set earlier.
    UpdateRightData();
    UpdateRed();
}

void Pad_DailyCharge::SetTime() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__SetTime_Void__Delegate", this);
    // Without panel data the previous end time stays in force.
    if (const Pad_DailyChargeData* d = dc::Data()) _endTime = d->GetEndTime();
}

void Pad_DailyCharge::ResetToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__ResetToggle_Void__Delegate", this);
    const Pad_DailyChargeData* d = dc::Data();
    // The second tier opens only when the first is claimed and the second is not. With both
    // claimed, or neither, the panel opens on the first.
    const bool second = d && d->DailyReceive && !d->WeekReceive;
    if (Toggles.size() < 2 || !Toggles[0] || !Toggles[1]) return;
    Toggles[second ? 1 : 0]->Set(true, true);
    Toggles[second ? 0 : 1]->Set(false, true);
}

void Pad_DailyCharge::OnChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__OnChangeToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Switching tiers changes two toggles, and the one going off also reports here; the value test
    // drops it so that only the newly selected toggle sets the index.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    // The tier is recognised by the name of the toggle's object, so renaming it to something other
    // than "60" or "300" would leave CurrentToggleIndex unchanged.
    const std::string name = tog->gameObject()->name();
    if (name == "60") {
        CurrentToggleIndex = 0;
        dc::Style(Tog60, "a11");
        dc::Style(Tog300, "grey");
    } else if (name == "300") {
        CurrentToggleIndex = 1;
        dc::Style(Tog60, "grey");
        dc::Style(Tog300, "a11");
    }
    UpdateLeftData();
}

// Index 0 reads the daily flag and any other index the weekly one. Missing data counts as not
// received.
bool Pad_DailyCharge::TierReceived() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_DailyCharge__TierReceived_Boolean__Delegate", this);
    const Pad_DailyChargeData* d = dc::Data();
    return d && (CurrentToggleIndex == 0 ? d->DailyReceive : d->WeekReceive);
}

void Pad_DailyCharge::UpdateLeftData() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__UpdateLeftData_Void__Delegate", this);
    Pad_DailyChargeData* d = dc::Data();
    if (!d) return;
    // Reward groups count from 1 while the toggle index counts from 0: indexes 0 and 1 read groups
    // 1 and 2, and group 3 feeds the right-hand rows. Only the first row of a tier's group is
    // used.
    const auto& rows = d->GetReward(CurrentToggleIndex + 1);
    if (rows.empty()) return;
    const T_base_day_pay_reward& row = *rows.front();
    dc::Fill(LeftReward, config::SplitKeep(row.REWARD_INFO, ';'));
    // Amount still to pay. With 300 required and 120 paid it is 180, and the button offers
    // "charge"; with 300 or more paid it is 0 or below, so the money label is emptied and the
    // button offers "receive".
    const int32_t rest = row.REQUIREMENT - dc::TodayPay();
    dc::SetText(LeftMoney, rest < 1 ? std::string() : common::StringFormat::Format(dc::Text("leftmoney"), rest));
    if (TierReceived()) {
        if (FunBtn) ExtensionMethods::SetGray(FunBtn, true);
        dc::SetText(FunBtnLab, dc::Text("receive"));
    } else {
        if (FunBtn) ExtensionMethods::SetDefault(FunBtn);
        dc::SetText(FunBtnLab, dc::Text(rest < 1 ? "receive" : "charge"));
    }
}

void Pad_DailyCharge::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__OnClickFunBtn_Void__Delegate", this);
    if (TierReceived()) return dc::Tip(dc::Text("havereceive"));
    Pad_DailyChargeData* d = dc::Data();
    if (!d) return;
    const auto& rows = d->GetReward(CurrentToggleIndex + 1);
    if (rows.empty()) return;
    // The same threshold as in UpdateLeftData, where rest is below 1, so the button's action
    // agrees with its label. Change both together.
    if (dc::TodayPay() >= rows.front()->REQUIREMENT)
        CservicesRebateHall::SendReceiveDayPayReward(rows.front()->PAY_REWARD_ID, 1);
    else if (PadHost::Linkfun)
        PadHost::Linkfun(dc::kRechargeLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_DailyCharge::UpdateRightData() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__UpdateRightData_Void__Delegate", this);
    Pad_DailyChargeData* d = dc::Data();
    if (!d) return;
    const auto& rows = d->GetReward(3);
    // Fewer rows than row objects: no row object changes.
    if (rows.size() >= _rightReward.size())
        for (size_t i = 0; i < _rightReward.size(); ++i) _rightReward[i].SetInfo(*rows[i]);
    if (Box) {
        if (d->BoxReceive) ExtensionMethods::SetGray(Box, true);
        else ExtensionMethods::SetDefault(Box);
    }
    if (BoxAnim) {
        BoxAnim->SetEnabled(!d->BoxReceive);
        // Stopping the tween leaves the box at whatever angle it had reached, so a claimed box is
        // turned back upright.
        if (d->BoxReceive) BoxAnim->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
}

void Pad_DailyCharge::OnClickDailyBox() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__OnClickDailyBox_Void__Delegate", this);
    const Pad_DailyChargeData* d = dc::Data();
    // The box has no row of its own: it is claimed with id 0 and kind 2, whereas tier and day
    // rewards send their row id with kind 1.
    if (d && !d->BoxReceive) CservicesRebateHall::SendReceiveDayPayReward(0, 2);
    else dc::Tip(dc::Text("havereceive"));
}

void Pad_DailyCharge::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__UpdateRed_Void__Delegate", this);
    for (TempReward& r : _rightReward) r.UpdateRed();
    Pad_DailyChargeData* d = dc::Data();
    if (!d) return;
    const int32_t today = dc::TodayPay();
    // Both tiers are checked whichever toggle is selected, so the hidden tier can still show its
    // dot. Tier 1 uses LeftReds[0]; with 60 required, 80 paid and nothing claimed, that dot is on.
    // A tier lacking a row or a dot object is skipped without affecting the other.
    for (int tier = 1; tier <= 2; ++tier) {
        const auto& rows = d->GetReward(tier);
        if (rows.empty() || LeftReds.size() < size_t(tier) || !LeftReds[size_t(tier - 1)]) continue;
        const bool taken = tier == 1 ? d->DailyReceive : d->WeekReceive;
        LeftReds[size_t(tier - 1)]->SetActive(!taken && today >= rows.front()->REQUIREMENT);
    }
    // Unlike the tier dots, this one has no payment threshold; it stays on until the box is
    // claimed.
    if (BoxRed) BoxRed->SetActive(!d->BoxReceive);
}

void Pad_DailyCharge::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__Update_Void__Delegate", this);
    if (_endTime > 0) {
        int32_t left = _endTime - TimerManager::Main().GetServerSeconds();
        // At the end the time is clamped to 0, so an end of 1000 against a server time of 1003
        // shows zero rather than -3. The end time is read again on each such frame until the data
        // supplies a later one; if it supplies 0, the next Update clears the label.
        if (left < 1) {
            SetTime();
            left = 0;
        }
        _time.SetTime(left);
        dc::SetText(LeftTime, _time.ToFormatString(4, true, false));
    } else if (LeftTime && !LeftTime->text().empty()) {
        LeftTime->SetText("");
    }
}

void Pad_DailyCharge::OnClickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyCharge__OnClickCloseBtn_Void__Delegate", this);
    ShowPad(false);
}
