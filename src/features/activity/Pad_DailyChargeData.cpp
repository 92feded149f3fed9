#include "features/activity/Pad_DailyChargeData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

void Pad_DailyChargeData::UpdatePayDays(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdatePayDays_Int32_Void__Delegate", this, value);
    payDays = value;
    PostUi(39206);  // the main screen's red-dot check
}

void Pad_DailyChargeData::UpdateReceiveState(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdateReceiveState_String_Void__Delegate", this, value);
    receiveState = config::ConfigTextForms::IntListOrNone(value);
}
