#include "features/tutorial/Pad_ElfPredictData.h"

#include <algorithm>

#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ElfPredictData> kRegistration("ElfPredictData");
}

void Pad_ElfPredictData::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__UpdateState_Void__Delegate", this);
    if (curDailyTaskId != 0 && curDailyTaskId == lastSubmitTaskId)
        ElfState = ReadyWithReward;
    else if (trust <= 0)
        ElfState = AskTrust;
    else
        ElfState = MiniGameFirst + std::clamp(currentGameKind, 0, StateCount - 1 - MiniGameFirst);
}

void Pad_ElfPredictData::UpdateSucPredictTask(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__UpdateSucPredictTask_String_Void__Delegate", this, value);
    sucPredictTasks = config::ConfigTextForms::IntListOrNone(value);
}
