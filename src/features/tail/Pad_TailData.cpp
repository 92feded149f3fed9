#include "features/tail/Pad_TailData.h"

#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tail.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_TailData> kRegistration("TailData");
}

int32_t Pad_TailData::GetTailModel(int32_t taillvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetTailModel_Int32_Int32__Delegate", this, taillvl);
    return LoadConfigHelper::GetModleByITailLevel(taillvl);
}

const T_base_tail* Pad_TailData::GetTailUplvlData() const {
    return LoadConfigManager::TailContainer ? LoadConfigManager::TailContainer->dict.Get(tailLevel) : nullptr;
}
