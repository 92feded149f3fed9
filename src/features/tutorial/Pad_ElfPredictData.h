#pragma once
// The elf-prediction data object (registry field "ElfPredictData"). So far: the state the
// panel shows, recomputed from the trust value and the daily tasks.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/FeaturePadCalls.h"
#include "ui/PadData_base.h"

class Pad_ElfPredictData : public PadData_base, public ElfPredictDataCalls {
public:
    // The five states the panel has a group for; the mini-game states follow the current
    // task's game kind.
    enum State : int { ReadyWithReward = 0, AskTrust = 1, MiniGameFirst = 2, StateCount = 5 };

    using PadData_base::PadData_base;
    void UpdateState() override;
    // What the task data sets and asks.
    int CurDoTask() const override { return curDailyTaskId; }
    void SetCurDoTask(int taskId) override { curDailyTaskId = taskId; }
    int LastSubmitTask() const override { return lastSubmitTaskId; }
    void SetLastSubmitTask(int taskId) override { lastSubmitTaskId = taskId; }
    int TrustValue() const override { return trust; }
    void SetTrustValue(int value) override { trust = value; }
    void CheckSucc(int req, int trust) override;
    int GetTaskSubmitNum() const override;

    int trust = 0;
    int curDailyTaskId = 0;
    int lastSubmitTaskId = 0;
    // Game kind (0-2) of the current task, from the daily-task table.
    int currentGameKind = 0;
    int ElfState = AskTrust;
    // The prediction tasks that succeeded (numbered property 245).
    std::vector<int32_t> sucPredictTasks;
    void UpdateSucPredictTask(const std::string& value);
};
