#include "features/wing/Pad_WingData.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_WingData> kRegistration("WingData");
}  // namespace

void Pad_WingData::UpdateBallLevel(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__UpdateBallLevel_String_Void__Delegate", this, value);
    ballLevel = config::ConfigTextForms::Positional(value);
}

void Pad_WingData::UpdateBallBless(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__UpdateBallBless_String_Void__Delegate", this, value);
    ballBless = config::ConfigTextForms::Positional(value);
}
