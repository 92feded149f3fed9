#include "features/haoli/Pad_HaoliData.h"

#include "common/TimerManager.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

int32_t Pad_HaoliData::GetRedCardLeftTime() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetRedCardLeftTime_Int32__Delegate", this);
    const int64_t left = int64_t(RedCardEndTime) - TimerManager::Main().GetServerMilliseconds() / 1000;
    return left > 0 ? int32_t(left) : -1;
}

void Pad_HaoliData::UpdateReceiveLastCharge(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateReceiveLastCharge_String_Void__Delegate", this, value);
    receiveLastCharge = config::ConfigTextForms::IntListOrNone(value);
}

void Pad_HaoliData::UpdateLastChargeDay(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateLastChargeDay_Int32_Void__Delegate", this, value);
    lastChargeDay = value;
}

void Pad_HaoliData::UpdateReceiveDayReward(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateReceiveDayReward_String_Void__Delegate", this, value);
    receiveDayReward = config::ConfigTextForms::IntListOrNone(value);
}

void Pad_HaoliData::UpdateChargeNumByDay(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateChargeNumByDay_String_Void__Delegate", this, value);
    chargeNumByDay.clear();
    for (const auto& [day, num] : config::ConfigTextForms::ExactPairs(value)) chargeNumByDay[day] = num;
}

namespace {
// Remaining seconds of a period by the server clock.
int64_t LeftOf(int32_t endTime) { return int64_t(endTime) - TimerManager::Main().GetServerMilliseconds() / 1000; }
// Server dates are UTC+8 days.
int64_t DayOf(int64_t seconds) {
    constexpr int64_t kDay = 86400, kZone = 8 * 3600;
    const int64_t t = seconds + kZone;
    return t >= 0 ? t / kDay : (t - kDay + 1) / kDay;
}
}  // namespace

bool Pad_HaoliData::CheckChargeTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckChargeTime_Boolean__Delegate", this);
    return LeftOf(ChargeEndTime) >= 0;
}

bool Pad_HaoliData::CheckSevenDay() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckSevenDay_Boolean__Delegate", this);
    return LeftOf(SevenDayEndTime) >= 0;
}

bool Pad_HaoliData::CheckRoveTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckRoveTime_Boolean__Delegate", this);
    return LeftOf(RoveEndTime) >= 0;
}

bool Pad_HaoliData::CheckCircusTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckCircusTime_Boolean__Delegate", this);
    return LeftOf(CircusEndTime) >= 0;
}

bool Pad_HaoliData::CheckLastChargeTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckLastChargeTime_Boolean__Delegate", this);
    return LeftOf(LastChargeEndTime) >= 0;
}

bool Pad_HaoliData::CheckCostTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckCostTime_Boolean__Delegate", this);
    return LeftOf(CostEndTime) >= 0;
}

bool Pad_HaoliData::CheckChargeReceive(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckChargeReceive_Int32_Boolean__Delegate", this, type);
    auto rows = ChargeRewardRows.find(type);
    if (rows == ChargeRewardRows.end()) return false;
    for (int32_t id : rows->second) {
        auto st = ChargeRewardStates.find(id);
        if (st == ChargeRewardStates.end() || st->second != 2) return true;
    }
    return false;
}

bool Pad_HaoliData::CheckTotalChargeTime(int32_t n) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckTotalChargeTime_Int32_Boolean__Delegate", this, n);
    const int32_t day = GetCurCreateDay();
    for (int32_t listed : config::ConfigTextForms::IntListOrNone(config::GeneralValues::GetCommonConstantExt(71 + n)))
        if (listed == day) return true;
    return false;
}

int32_t Pad_HaoliData::GetCurCreateDay() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetCurCreateDay_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return 0;
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    return int32_t(DayOf(now) - DayOf(role->CreateRoleTime) + 1);
}
