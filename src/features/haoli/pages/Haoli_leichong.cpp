#include "features/haoli/pages/Haoli_leichong.h"

#include <vector>

#include "common/DateTime.h"
#include "common/StringFormat.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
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
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_leichong, HaoliTierPage, Field("TotalGrid", &Haoli_leichong::ChargeGrid), Field("Bg1", &Haoli_leichong::Bg1),
          Field("Bg2", &Haoli_leichong::Bg2), Field("DesLab", &Haoli_leichong::DesLab), Field("FunBtn", &Haoli_leichong::FunBtn),
          Field("TotalChargeBtnLab", &Haoli_leichong::TotalChargeBtnLab),
          Field("TotalChargeTime", &Haoli_leichong::TotalChargeTime),
          Field("TotalChargeNum", &Haoli_leichong::TotalChargeNum), Field("DailyReward", &Haoli_leichong::DailyReward),
          Field("DailyRewardRed", &Haoli_leichong::DailyRewardRed), Field("BoxAnim", &Haoli_leichong::BoxAnim),
          Method("OnClickChargeBtn", &Haoli_leichong::OnClickChargeBtn));
CORV_TYPE(Haoli_leichongA, Haoli_leichong);
CORV_TYPE(Haoli_leichongB, Haoli_leichong);

namespace {
constexpr Haoli_leichong::Twin kTwinA{0, "leichongA_", 2446, 2};
constexpr Haoli_leichong::Twin kTwinB{1, "leichongB_", 2447, 3};
}  // namespace

const Haoli_leichong::Twin& Haoli_leichongA::twin() const { return kTwinA; }
const Haoli_leichong::Twin& Haoli_leichongB::twin() const { return kTwinB; }

int32_t Haoli_leichong::FreeRewardId() const { return config::GeneralValues::GetCommonConstant(twin().freeReward); }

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
    ResetTodayEndTime();
    const std::vector<const T_base_common_reward*> rows = data->GetTotalChargeByDay(data->GetCurCreateDay(), twin().list);
    FillRows(rows.size(), [&rows](tempChargeItem& row, size_t i) { row.SetInfo(*rows[i], 3); });
    const RoleInfo* role = Role();
    SetLabel(TotalChargeNum, common::StringFormat::Format(HaoliText("havecharge"), role ? role->TodayPayDiamond : 0));
    UpdateDailyReward();
}

void Haoli_leichong::UpdateDailyReward() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__UpdateDailyReward_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (DailyReward) DailyReward->SetValue(GuiBagItem::Value(kDailyItem), false);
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
    SetLabel(DesLab, HaoliText(std::string(twin().desKey) + std::to_string(day)));
    // The day's 3D model is not shown: the plain background.
    Show(Bg1, true);
    Show(Bg2, false);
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
    if (data && !data->HaveReceiveDayReward(id)) CservicesRebateHall::SendDayReceiveCommonReward(id, twin().source);
    else TipText(Text("common", "havereceive"));
}

void Haoli_leichong::ResetTodayEndTime() {
    CORV_HOTFIX_HOOK(void, "__Haoli_leichong__ResetTodayEndTime_Void__Delegate", this);
    _todayEnd = TodayEnd();
}

void Haoli_leichong::UpdateTodayEndTime() {
    std::string hms;
    if (TodayLeft(_todayEnd, hms))
        SetLabel(TotalChargeTime, common::StringFormat::Format(HaoliText("TotalChargeLeftTime"), hms));
}

void Haoli_leichong::Update() { UpdateTodayEndTime(); }
