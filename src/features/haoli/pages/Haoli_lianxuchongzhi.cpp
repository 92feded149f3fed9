/*
 * Shows reward tiers for charging on several days, with the event's date span, the number of days
 * charged and today's charge beside a configured threshold. The dates are written when the
 * resource load calls back, as they follow from the role's creation time, while the progress and
 * the rows are refilled on each enable as well. The rows come from a configured list of ids looked
 * up in the reward table, and the base page's grid displays them.
 */
#include "features/haoli/pages/Haoli_lianxuchongzhi.h"

#include <vector>

#include "common/DateTime.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "engine/math/Color.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/tempChargeItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_lianxuchongzhi, HaoliTierPage, Field("LastChargeGrid", &Haoli_lianxuchongzhi::ChargeGrid),
          Field("LastChargeTime", &Haoli_lianxuchongzhi::LastChargeTime),
          Field("LastChargeDay", &Haoli_lianxuchongzhi::LastChargeDay),
          Field("LastChargeDes", &Haoli_lianxuchongzhi::LastChargeDes),
          Field("LastChargeBtnLab", &Haoli_lianxuchongzhi::LastChargeBtnLab),
          Field("LastChargeBtn", &Haoli_lianxuchongzhi::LastChargeBtn),
          Method("OnClickChargeBtn", &Haoli_lianxuchongzhi::OnClickChargeBtn));

namespace {
// Both are indexes into the constants: the first finds the list of reward ids, the second the
// threshold shown in the description.
constexpr int kLastChargeIds = 68, kDayThreshold = 2435;
}  // namespace

void Haoli_lianxuchongzhi::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__LoadResource_Action_Void__Delegate", this, act);
    engine::Ref<Haoli_lianxuchongzhi> self(this);
    // The caller's act runs before the page fills itself. The page is tested in between, as it may
    // be gone when the load finishes.
    PageBase::LoadResource([act, self] {
        if (act) act();
        if (self) self->InitLastCharge();
    });
}

void Haoli_lianxuchongzhi::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__InitLanguage_Void__Delegate", this);
    SetLabel(LastChargeBtnLab, HaoliText("Charge"));
}

void Haoli_lianxuchongzhi::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_lianxuchongzhi> self(this);
    OnClick(LastChargeBtn, self, [](Haoli_lianxuchongzhi& p) { p.OnClickChargeBtn(); });
}

void Haoli_lianxuchongzhi::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__OnEnable_Void__Delegate", this);
    UpdateLastCharge();
}

void Haoli_lianxuchongzhi::InitLastCharge() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__InitLastCharge_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    const RoleInfo* role = Role();
    if (data && role) {
        // CreateRoleTime is an offset in seconds from starttime. Date() drops the time of day, so
        // the span counts whole days with the creation day as the first: a role made on 28 May at
        // 15:00 gets 28 May to 3 June.
        const common::DateTime start = data->starttime.AddSeconds(double(role->CreateRoleTime)).Date();
        const common::DateTime end = start.AddDays(6);
        SetLabel(LastChargeTime, common::StringFormat::Format(HaoliText("lastchargetime"), start.Month(), start.Day(),
                                                              end.Month(), end.Day()));
    }
    // Runs even when the dates could not be written, since it makes its own check for data.
    UpdateLastCharge();
}

void Haoli_lianxuchongzhi::UpdateLastCharge() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__UpdateLastCharge_Void__Delegate", this);
    const Pad_HaoliData* data = Data();
    if (!data) return;
    const RoleInfo* role = Role();
    SetLabel(LastChargeDay, common::StringFormat::Format(HaoliText("lastchargenum"), data->LastChargeDay));
    if (LastChargeDes) LastChargeDes->SetColor(engine::Color::white());
    // Without a role, today's charge is shown as 0.
    SetLabel(LastChargeDes, common::StringFormat::Format(HaoliText("LastChargeDes"), role ? role->TodayPayDiamond : 0,
                                                         config::GeneralValues::GetCommonConstant(kDayThreshold)));
    std::vector<const T_base_common_reward*> rows;
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    for (int32_t id : config::GeneralValues::GetCommonConstantExtIntList(kLastChargeIds)) {
        const T_base_common_reward* row = rewards ? rewards->GetReward(id) : nullptr;
        // A missing row is logged and left out, so the later tiers move up and the index i below
        // counts found rows, not configured ids. With no table at all, each id ends here and the
        // list is empty.
        if (!row) {
            engine::LogWarningF("Haoli_lianxuchongzhi: continuous-charge reward {} is missing", id);
            continue;
        }
        rows.push_back(row);
    }
    FillRows(rows.size(), [&rows](tempChargeItem& row, size_t i) { row.SetInfo(*rows[i], 2); });
}

void Haoli_lianxuchongzhi::OnClickChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_lianxuchongzhi__OnClickChargeBtn_Void__Delegate", this);
    Link(kRechargeLink);
    ClickSound();
}
