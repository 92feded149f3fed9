#include "features/haoli/Pad_HaoliData.h"

#include "common/TimerManager.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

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
