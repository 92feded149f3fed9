#include "features/activity/Pad_DailyChargeData.h"

#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

void Pad_DailyChargeData::UpdatePayDays(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdatePayDays_Int32_Void__Delegate", this, value);
    payDays = value;
    SingleMsg* m = SingleMsg::Allocate(39206);  // the main screen's red-dot check
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

void Pad_DailyChargeData::UpdateReceiveState(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdateReceiveState_String_Void__Delegate", this, value);
    receiveState = config::ConfigTextForms::IntListOrNone(value);
}
