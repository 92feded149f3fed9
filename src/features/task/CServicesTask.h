#pragma once
// The task requests: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesTask {
public:
    static void SendFinishGather(const std::string& FighterID);
    static void SendStartGather(const std::string& FighterID, int32_t ItemID);
    static void SendGetGatherReward(int32_t SceneMonid, int32_t type, const std::string& fighterID);
    static void SendStopGather(const std::string& FighterID);
    static void SendGetPlayerTaskList();
    static void SendSubmitTask(int32_t taskID);
    static void SendJoinDailyTask(int32_t DailyTaskType);
    static void SendShowDailyTaskInfo();
    static void SendSubmitDailyTask(int32_t taskID, int32_t success);
    static void SendRefreshTaskStar(int32_t taskID);
    static void SendAcceptDailyTask(int32_t taskID, int32_t trustvalue);
    static void SendGetDailyTaskReward(int32_t taskID);
    static void SendCanGiveHelpItem(int32_t cid, int32_t taskID);
    static void SendGiveHelpItem(int32_t cid, int32_t itemId);
    static void SendGetWeiTuoTaskList(int32_t type, int32_t refresh);
    static void SendRemoveDailyTask(int32_t taskID);
};
