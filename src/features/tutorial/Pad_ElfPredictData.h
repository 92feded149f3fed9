#pragma once
// The elf-prediction data object (registry field "ElfPredictData"): the day's trust, the
// prediction task in play and the one handed in last, the tasks that succeeded and the exam's
// question bank; the state the panel shows is computed from them.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/T_base_tiku.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadData_base.h"

struct T_base_daily_task;

class Pad_ElfPredictData : public PadData_base, public ElfPredictDataCalls {
public:
    enum State : int { Ready = 0, AskTrust = 1, DoTask = 2, End = 3 };

    // Stands for the stored trust in CheckSucc.
    static constexpr int kStoredTrust = -999;

    using PadData_base::PadData_base;

    void SetState(State state) {
        CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__SetState_State_Void__Delegate", this, state);
        ElfState = state;
    }
    void UpdateState() override;
    State GetState();
    // The exam's question bank: every tiku row of TYPE 2, in table order.
    void InitData();
    void UpdateSucPredictTask(const std::string& value);

    // What the task data sets and asks.
    int CurDoTask() const override {
        CORV_HOTFIX_HOOK(int, "__Pad_ElfPredictData__get_CurDoTask_Int32__Delegate", this);
        return curDoTask;
    }
    void SetCurDoTask(int taskId) override {
        CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__SetCurDoTask_Int32_Void__Delegate", this, taskId);
        curDoTask = taskId;
    }
    int LastSubmitTask() const override {
        CORV_HOTFIX_HOOK(int, "__Pad_ElfPredictData__get_LastSubmitTask_Int32__Delegate", this);
        return lastSubmitTask;
    }
    void SetLastSubmitTask(int taskId) override {
        CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__SetLastSubmitTask_Int32_Void__Delegate", this, taskId);
        lastSubmitTask = taskId;
    }
    int TrustValue() const override {
        CORV_HOTFIX_HOOK(int, "__Pad_ElfPredictData__get_TrustValue_Int32__Delegate", this);
        return _trustvalue;
    }
    // Never negative: a negative value stores 0.
    void SetTrustValue(int value) override {
        CORV_HOTFIX_HOOK(void, "__Pad_ElfPredictData__SetTrustValue_Int32_Void__Delegate", this, value);
        _trustvalue = value < 0 ? 0 : value;
    }
    void CheckSucc(int req, int trust) override;
    int GetTaskSubmitNum() const override;
    const std::vector<T_base_tiku>& QuestionPool() const override {
        CORV_HOTFIX_HOOK(const std::vector<T_base_tiku>&, "__Pad_ElfPredictData__QuestionPool_List__Delegate", this);
        return Questions;
    }

    // The daily-task row of a task id (nullptr without the table or the row), and whether a
    // prediction chain ends at a row (NEXT_TASK_ID "0" or empty).
    static const T_base_daily_task* DailyRow(int taskId);
    static bool ChainEndsAt(const T_base_daily_task& row);

    State ElfState = Ready;
    int lastSubmitTask = 0;
    int curDoTask = 0;
    std::vector<T_base_tiku> Questions;
    std::vector<int32_t> SucTask;

private:
    int _trustvalue = 0;
};
