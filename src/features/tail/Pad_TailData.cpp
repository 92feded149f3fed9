#include "features/tail/Pad_TailData.h"

#include "config/LoadConfigHelper.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_TailData> kRegistration("TailData");
}

int32_t Pad_TailData::GetTailModel(int32_t taillvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetTailModel_Int32_Int32__Delegate", this, taillvl);
    return LoadConfigHelper::GetModleByITailLevel(taillvl);
}
