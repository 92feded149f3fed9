/*
 * Fills a page of charge-reward tiers for the role's current creation day, along with a free daily
 * box, today's charge and a countdown. One shared class does the work and asks the virtual twin()
 * for its list, text key, constants and claim source, so the two concrete pages add just a row of
 * data. Enabling the page stores a new end time, fills the rows and the box, and then picks the
 * background, whose layout depends on whether the day has a model. From then on Update rewrites
 * the countdown from the stored end time.
 */
#include "features/haoli/pages/Haoli_leichong.h"

#include <vector>

#include "common/DateTime.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/tempChargeItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

// ChargeGrid is inherited from the base and registered here as TotalGrid, so a registered name
// need not match its member.
CORV_TYPE(Haoli_leichong, HaoliTierPage, Field("TotalGrid", &Haoli_leichong::ChargeGrid), Field("Bg1", &Haoli_leichong::Bg1),
          Field("Bg2", &Haoli_leichong::Bg2), Field("ModelParent", &Haoli_leichong::ModelParent),
          Field("DesBg", &Haoli_leichong::DesBg), Field("DesLab", &Haoli_leichong::DesLab), Field("FunBtn", &Haoli_leichong::FunBtn),
          Field("TotalChargeBtnLab", &Haoli_leichong::TotalChargeBtnLab),
          Field("TotalChargeTime", &Haoli_leichong::TotalChargeTime),
          Field("TotalChargeNum", &Haoli_leichong::TotalChargeNum), Field("DailyReward", &Haoli_leichong::DailyReward),
          Field("DailyRewardRed", &Haoli_leichong::DailyRewardRed), Field("BoxAnim", &Haoli_leichong::BoxAnim),
          Method("OnClickChargeBtn", &Haoli_leichong::OnClickChargeBtn));
CORV_TYPE(Haoli_leichongA, Haoli_leichong);
CORV_TYPE(Haoli_leichongB, Haoli_leichong);

namespace {
// The values follow the field order of Twin. 2446 and 101 are indexes into the constant tables,
// not a reward id or a model id.
constexpr Haoli_leichong::Twin kTwinA{0, "leichongA_", 2446, 2, 101};
constexpr Haoli_leichong::Twin kTwinB{1, "leichongB_", 2447, 3, 102};

// Where the countdown, the description, today's charge and the button stand on each background.
struct LeichongBgLayout {
    engine::Vector3 time, des, num, btn;
};
// The positions are local to each widget's parent, in the order time, des, num, btn.
constexpr LeichongBgLayout kLeichongWithModel{{-300, 260, 0}, {-300, 175, 0}, {-224, -198, 0}, {-295, -252, 0}};
constexpr LeichongBgLayout kLeichongPlain{{-243, 230, 0}, {-284, 144, 0}, {-175, -15, 0}, {-225, -85, 0}};

void PlaceLeichong(const engine::Ref<engine::Transform>& t, const engine::Vector3& at) {
    if (t) t->SetLocalPosition(at);
}
// Handles the labels and the button. DesBg is already a Transform and takes the overload above,
// because a plain function wins over a template on an equal match.
template <class W>
void PlaceLeichong(const engine::Ref<W>& w, const engine::Vector3& at) {
    if (w) w->transform()->SetLocalPosition(at);
}
}  // namespace

const Haoli_leichong::Twin& Haoli_leichongA::twin() const {
    CORV_HOTFIX_HOOK(const Haoli_leichong::Twin&, "__Haoli_leichongA__twin_Object__Delegate", this);
    return kTwinA;
}
const Haoli_leichong::Twin& Haoli_leichongB::twin() const {
    CORV_HOTFIX_HOOK(const Haoli_leichong::Twin&, "__Haoli_leichongB__twin_Object__Delegate", this);
    return kTwinB;
}

// The twin holds the index of a constant, and the constant holds the reward id. The box's display
// and its claim both go through here, so they cannot disagree on the id.
int32_t Haoli_leichong::FreeRewardId() const {
    CORV_HOTFIX_HOOK(int32_t, "__Haoli_leichong__FreeRewardId_Int32__Delegate", this);
    return config::GeneralValues::GetCommonConstant(twin().freeReward);
}

void Haoli_leichong::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__InitLanguage_Void__Delegate", this);
    SetLabel(TotalChargeBtnLab, HaoliText("Charge"));
}

void Haoli_leichong::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_leichong> self(this);
    OnClick(FunBtn, self, [](Haoli_leichong& p) { p.OnClickChargeBtn(); });
    OnClick(DailyReward, self, [](Haoli_leichong& p) { p.OnClickDailyReward(); });
}

void Haoli_leichong::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__OnEnable_Void__Delegate", this);
    UpdateTotalCharge();
    UpdateBg();
}

void Haoli_leichong::UpdateTotalCharge() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__UpdateTotalCharge_Void__Delegate", this);
    Pad_HaoliData* data = Data();
    if (!data) return;
    // Taken on each refill, because Update only reads the stored end time and does not work it out
    // again.
    ResetTodayEndTime();
    const std::vector<const T_base_common_reward*> rows = data->GetTotalChargeByDay(data->GetCurCreateDay(), twin().list);
    // The callback holds the local rows by reference, so it is valid only while this call runs.
    FillRows(rows.size(), [&rows](tempChargeItem& row, size_t i) { row.SetInfo(*rows[i], 3); });
    const RoleInfo* role = Role();
    SetLabel(TotalChargeNum, common::StringFormat::Format(HaoliText("havecharge"), role ? role->TodayPayDiamond : 0));
    UpdateDailyReward();
}

void Haoli_leichong::UpdateDailyReward() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__UpdateDailyReward_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (DailyReward) DailyReward->SetValue(GuiBagItem::Value(kDailyItem), false);
    // Missing data counts as not claimed: the mark shows and the box keeps moving.
    const bool received = data && data->HaveReceiveDayReward(FreeRewardId());
    Show(DailyRewardRed, !received);
    if (BoxAnim) {
        BoxAnim->SetEnabled(!received);
        // A claimed box stands still, back at its rest rotation.
        if (received) BoxAnim->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
}

void Haoli_leichong::UpdateBg() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__UpdateBg_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    const int32_t day = data ? data->GetCurCreateDay() : 0;
    // The text key is the prefix plus the day, so day 3 on the first twin reads leichongA_3.
    // Without data the day is 0.
    SetLabel(DesLab, HaoliText(std::string(twin().desKey) + std::to_string(day)));
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const int32_t key = DayModel(day);
    // Both a day without a model (key 0) and a key that finds no row give null, and the page falls
    // back to the plain background and its layout.
    const T_base_modelshow* show = key != 0 && shows ? shows->dic.Get(key) : nullptr;
    Show(Bg1, !show);
    Show(Bg2, show != nullptr);
    const LeichongBgLayout& at = show ? kLeichongWithModel : kLeichongPlain;
    PlaceLeichong(TotalChargeTime, at.time);
    PlaceLeichong(DesBg, at.des);
    PlaceLeichong(TotalChargeNum, at.num);
    PlaceLeichong(FunBtn, at.btn);
    if (show && ModelParent) ModelParent->SpawnNuiModel(*show, show->UISCALE, GuiModelBag::Action{});
}

// Scans the entries in order and returns the first match. With "1,5001;3,5003", day 3 skips the
// first entry and gives 5003, while day 2 matches nothing and gives 0.
int32_t Haoli_leichong::DayModel(int32_t day) const {
    CORV_HOTFIX_HOOK(int32_t, "__Haoli_leichong__DayModel_Int32_Int32__Delegate", this, day);
    for (const std::string& entry : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(twin().modelDays), ';')) {
        const std::vector<std::string> parts = config::SplitKeep(entry, ',');
        // An entry with fewer than two parts is skipped. So is one whose day does not parse, since
        // an empty result differs from every day.
        if (parts.size() < 2 || common::NumberFormat::ParseInt32(parts[0]) != day) continue;
        return common::NumberFormat::ParseInt32(parts[1]).value_or(0);
    }
    return 0;
}

void Haoli_leichong::OnClickChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__OnClickChargeBtn_Void__Delegate", this);
    Link(kRechargeLink);
    ClickSound();
}

void Haoli_leichong::OnClickDailyReward() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__OnClickDailyReward_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    const int32_t id = FreeRewardId();
    // Only the request is sent here. The red mark and the moving box stay as they are until
    // UpdateDailyReward runs again.
    if (data && !data->HaveReceiveDayReward(id)) CservicesRebateHall::SendDayReceiveCommonReward(id, twin().source);
    else TipText(Text("common", "havereceive"));
}

void Haoli_leichong::ResetTodayEndTime() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__ResetTodayEndTime_Void__Delegate", this);
    _todayEnd = TodayEnd();
}

void Haoli_leichong::UpdateTodayEndTime() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__UpdateTodayEndTime_Void__Delegate", this);
    std::string hms;
    // When TodayLeft returns false the label is not touched and keeps its last text.
    if (TodayLeft(_todayEnd, hms))
        SetLabel(TotalChargeTime, common::StringFormat::Format(HaoliText("TotalChargeLeftTime"), hms));
}

void Haoli_leichong::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__Update_Void__Delegate", this);
    UpdateTodayEndTime();
}
