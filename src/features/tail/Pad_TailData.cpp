#include "features/tail/Pad_TailData.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_tail_bless.h"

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

const T_base_tail* Pad_TailData::GetActiveTailData() const {
    return LoadConfigManager::TailContainer ? LoadConfigManager::TailContainer->dict.Get(1) : nullptr;
}

void Pad_TailData::SetTailLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__set_TailLevel_Int32_Void__Delegate", this, level);
    if (level == tailLevel) return;
    tailLevel = level;
    if (const T_base_tail* row = GetTailUplvlData(); row && UpdateMainPlayerTail)
        UpdateMainPlayerTail(int32_t(row->MODEL_ID));
}

void Pad_TailData::UpdateNewSkills(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateNewSkills_String_Void__Delegate", this, value);
    NewSkills = config::ConfigTextForms::ExactPairs(value);
}

void Pad_TailData::UpdateCurSkills(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateCurSkills_String_Void__Delegate", this, value);
    CurSkills = config::ConfigTextForms::ExactPairs(value);
}

void Pad_TailData::UpdateBlessActive(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateBlessActive_Int32_Void__Delegate", this, flag);
    const size_t rows = LoadConfigManager::TailBlessContainer ? LoadConfigManager::TailBlessContainer->list.size() : 0;
    blessActive.assign(rows, false);
    for (size_t i = 0; i < rows && i < 32; ++i) blessActive[i] = ((uint32_t(flag) >> i) & 1u) != 0;
}

void Pad_TailData::UpdateFiveProPoint(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateFiveProPoint_String_Void__Delegate", this, value);
    fiveProPoint = config::ConfigTextForms::IntListOrNone(value);
}
