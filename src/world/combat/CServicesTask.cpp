/*
 * Sends the client's gathering, task and daily-task requests. Each call builds a fresh message,
 * fills it from its arguments if it has any, and passes it to the shared network client. No gather
 * or task state is kept here, so the order of start, finish and stop is up to the caller.
 */
#include "world/combat/CServicesTask.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/daily_task.pb.h"
#include "protocol/proto/task.pb.h"

void CServicesTask::SendFinishGather(const std::string& FighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendFinishGather_String_Void__Delegate", nullptr, FighterID);
    Com::Message::C_FINISH_GATHER msg;
    msg.set_fighterid(FighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sending this doesn't start the gather in MissionData; SStartGatherHandler does that when
// S_START_GATHER arrives.
void CServicesTask::SendStartGather(const std::string& FighterID, int32_t ItemID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendStartGather_String_Int32_Void__Delegate", nullptr, FighterID, ItemID);
    Com::Message::C_START_GATHER msg;
    msg.set_fighterid(FighterID);
    msg.set_itemid(ItemID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Despite the method's name, the message sent is C_START_GATHER_MONSTER. Its counterpart
// S_START_GATHER_MONSTER is handled by SGetGatherRewardHandler, which shows the gather counts.
void CServicesTask::SendGetGatherReward(int32_t Type, const std::string& FighterID, int32_t SceneMonsterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGetGatherReward_Int32_String_Int32_Void__Delegate", nullptr, Type, FighterID, SceneMonsterID);
    Com::Message::C_START_GATHER_MONSTER msg;
    msg.set_type(Type);
    msg.set_fighterid(FighterID);
    msg.set_scenemonsterid(SceneMonsterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Stop and finish carry the same single field and differ only in message type, so calling the
// wrong one compiles without complaint.
void CServicesTask::SendStopGather(const std::string& FighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendStopGather_String_Void__Delegate", nullptr, FighterID);
    Com::Message::C_STOP_GATHER msg;
    msg.set_fighterid(FighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTask::SendGetPlayerTaskList() {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGetPlayerTaskList_Void__Delegate", nullptr);
    Com::Message::C_GET_PLAYER_TASK_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// DoubleFlag is sent as a plain integer and isn't reduced to 0 or 1 here.
void CServicesTask::SendSubmitTask(int32_t TaskID, int32_t DoubleFlag) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendSubmitTask_Int32_Int32_Void__Delegate", nullptr, TaskID, DoubleFlag);
    Com::Message::C_SUBMIT_TASK msg;
    msg.set_taskid(TaskID);
    msg.set_doubleflag(DoubleFlag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The daily-task type goes out unchecked; a type without a matching task isn't caught on this
// side.
void CServicesTask::SendJoinDailyTask(int32_t DailyTaskType) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendJoinDailyTask_Int32_Void__Delegate", nullptr, DailyTaskType);
    Com::Message::C_JOIN_DAILYTASK msg;
    msg.set_dailytasktype(DailyTaskType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTask::SendShowDailyTaskInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendShowDailyTaskInfo_Void__Delegate", nullptr);
    Com::Message::C_SHOW_DAILYTASK_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
