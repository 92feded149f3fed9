#include "features/wing/Pad_WingData.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_wing_show.h"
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

int32_t Pad_WingData::GetBagShowID() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetBagShowID_Int32__Delegate", this);
    const auto* t = LoadConfigManager::WingShowContainer;
    const T_base_wing_show* w = t && CurWingEquip > 0 ? t->GetWingData(CurWingEquip) : nullptr;
    return w ? int32_t(w->ITEM_ID) : 0;
}
