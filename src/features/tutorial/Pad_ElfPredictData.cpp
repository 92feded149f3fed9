/*
 * Works out which step of the elf prediction the player is at, from the trust left, the task in
 * play and the task handed in last. The setters only store these values; ElfState changes when
 * UpdateState or GetState recomputes it, or when SetState overwrites it. Daily task rows form a
 * chain through their next and before ids, which is followed to find the end and to count the
 * tasks done.
 */
#include "features/tutorial/Pad_ElfPredictData.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "features/tutorial/ToolPredictEffect.h"

namespace {
// The panel looks the object up under this same name, so the two strings must match.
const PadDataManager::Registration<Pad_ElfPredictData> kRegistration("ElfPredictData");
constexpr int kShowPadElfPredict = 39043;

// Null when the manager, its effect object or the expected type is absent, so callers test the
// result.
ToolPredictEffect* Effect() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolPredictEffect) return nullptr;
    return dynamic_cast<ToolPredictEffect*>(tips->ToolPredictEffect.get());
}
}  // namespace

const T_base_daily_task* Pad_ElfPredictData::DailyRow(int taskId) {
    CORV_HOTFIX_HOOK(const T_base_daily_task*, "__Pad_ElfPredictData__DailyRow_Int32_Object__Delegate", nullptr,
                     taskId);
    const auto* t = LoadConfigManager::DailyTaskContainer;
    return t ? t->dict.Get(taskId) : nullptr;
}

bool Pad_ElfPredictData::ChainEndsAt(const T_base_daily_task& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ElfPredictData__ChainEndsAt_Object_Boolean__Delegate", nullptr, &row);
    return row.NEXT_TASK_ID.empty() || row.NEXT_TASK_ID == "0";
}

void Pad_ElfPredictData::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__UpdateState_Void__Delegate", this);
    // The order of the tests matters. Trust may be used up while its task is still running, so
    // trust of 0 means End only when no task is in play.
    if (_trustvalue <= 0 && curDoTask == 0) {
        ElfState = End;
    } else if (DailyRow(curDoTask)) {
        ElfState = DoTask;
    } else if (lastSubmitTask == 0) {
        ElfState = Ready;
    } else if (const T_base_daily_task* last = DailyRow(lastSubmitTask)) {
        ElfState = ChainEndsAt(*last) ? End : AskTrust;
    }
    // A last task without a row keeps the state it had.
}

Pad_ElfPredictData::State Pad_ElfPredictData::GetState() {
    CORV_HOTFIX_HOOK(State, "__Pad_ElfPredictData__GetState_State__Delegate", this);
    UpdateState();
    return ElfState;
}

void Pad_ElfPredictData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__InitData_Void__Delegate", this);
    Questions.clear();
    // Only reserves room; more than 100 questions still fit.
    Questions.reserve(100);
    const auto* bank = LoadConfigManager::GuildQuizContainer;
    if (!bank) return;
    for (const T_base_tiku& row : bank->list)
        if (row.TYPE == 2) Questions.push_back(row);
}

void Pad_ElfPredictData::UpdateSucPredictTask(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__UpdateSucPredictTask_String_Void__Delegate", this, value);
    SucTask.clear();
    size_t from = 0;
    for (;;) {
        const size_t comma = value.find(',', from);
        // For "100200,100201" the first pass takes six characters and the second starts at index
        // 7. With no comma left the length is huge, and substr cuts it to the end of the text.
        SucTask.push_back(ExtensionMethods::ToInt(std::string_view(value).substr(from, comma - from)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
}

// Counts the last submitted task and those before it: if C follows B and B follows A, C gives 3.
int Pad_ElfPredictData::GetTaskSubmitNum() const {
    CORV_HOTFIX_HOOK(int, "__Pad_ElfPredictData__GetTaskSubmitNum_Int32__Delegate", this);
    const T_base_daily_task* row = DailyRow(lastSubmitTask);
    if (!row) return 0;
    // A chain is never longer than the table; links that loop stop there.
    const size_t limit = LoadConfigManager::DailyTaskContainer->dict.size();
    int count = 1;
    while (const T_base_daily_task* before = DailyRow(ExtensionMethods::ToInt(row->BEFORE_TASK_ID))) {
        // With as many rows counted as the table holds, one more predecessor must be a repeat.
        if (size_t(count) >= limit) {
            engine::LogError("Pad_ElfPredictData: the BEFORE_TASK_ID links of daily task " + std::to_string(lastSubmitTask) +
                             " form a cycle; the count stops at " + std::to_string(count));
            break;
        }
        row = before;
        ++count;
    }
    return count;
}

// Reacts only when trust is below req and the last submitted task has a row. At the chain's end
// only the effect is shown; otherwise the panel message is posted with false as well.
void Pad_ElfPredictData::CheckSucc(int req, int trust) {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__CheckSucc_Int32_Int32_Void__Delegate", this, req, trust);
    if (trust == kStoredTrust) trust = _trustvalue;
    if (trust >= req) return;
    const T_base_daily_task* row = DailyRow(lastSubmitTask);
    if (!row) return;
    if (ChainEndsAt(*row)) {
        if (ToolPredictEffect* fx = Effect()) fx->ShowEffect2(true);
        return;
    }
    if (ToolPredictEffect* fx = Effect()) fx->ShowEffect2(false);
    PostUi(kShowPadElfPredict, false, false, std::function<void()>(), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
