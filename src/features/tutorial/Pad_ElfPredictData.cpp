#include "features/tutorial/Pad_ElfPredictData.h"

#include <algorithm>

#include "config/ConfigTextForms.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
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

namespace {
const T_base_daily_task* DailyRow(int id) {
    const auto* t = LoadConfigManager::DailyTaskContainer;
    return t ? t->dict.Get(id) : nullptr;
}
}  // namespace

int Pad_ElfPredictData::GetTaskSubmitNum() const {
    CORV_HOTFIX_HOOK(int, "__Pad_ElfPredictData__GetTaskSubmitNum_Int32__Delegate", this);
    const T_base_daily_task* row = DailyRow(lastSubmitTaskId);
    if (!row) return 0;
    // The position in its chain: one per predecessor that has a row (bounded against a loop).
    int count = 1;
    while (count < 1000) {
        row = DailyRow(ExtensionMethods::ToInt(row->BEFORE_TASK_ID));
        if (!row) break;
        ++count;
    }
    return count;
}

void Pad_ElfPredictData::CheckSucc(int req, int trustValue) {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__CheckSucc_Int32_Int32_Void__Delegate", this, req, trustValue);
    if (trustValue == -999) trustValue = trust;
    if (trustValue >= req) return;
    const T_base_daily_task* row = DailyRow(lastSubmitTaskId);
    if (!row) return;
    const bool chainEnds = row->NEXT_TASK_ID.empty() || row->NEXT_TASK_ID == "0";
    // The prediction effect's success or failure belongs to the effect; a failure also closes
    // the panel.
    if (chainEnds) return;
    using Close = MsgParams<bool, bool, std::function<void()>, PadConst::OpenUiType>;
    auto* m = Close::Allocate(39043, false, false, std::function<void()>(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    CorvEventFrame::UIBase::SendMsg(*m);
    Close::Release(m);
}
