/*
 * Builds one protobuf message per task request and passes it to the client's network handle. The
 * methods keep no state, check no argument and return nothing, so a caller gets no result from the
 * call itself. Each starts with a hook whose name spells class, method, parameter types and return
 * type, followed by the same arguments in order; a change to a parameter list therefore touches
 * both. The hooks get nullptr where an instance would stand, because the methods are static.
 */
#include "features/task/CServicesTask.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/daily_task.pb.h"
#include "protocol/proto/entrust_task.pb.h"
#include "protocol/proto/task.pb.h"

// The gather requests identify their target by a string, which the setter copies into the message,
// so the caller's string is not needed afterwards.
void CServicesTask::SendFinishGather(const std::string& FighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendFinishGather_String_Void__Delegate", nullptr, FighterID);
    Com::Message::C_FINISH_GATHER msg;
    msg.set_fighterid(FighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTask::SendStartGather(const std::string& FighterID, int32_t ItemID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendStartGather_String_Int32_Void__Delegate", nullptr, FighterID, ItemID);
    Com::Message::C_START_GATHER msg;
    msg.set_fighterid(FighterID);
    msg.set_itemid(ItemID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message sent is the start-gather one for a scene monster, not one named after a reward. Look
// for C_START_GATHER_MONSTER when following this call through the protocol.
void CServicesTask::SendGetGatherReward(int32_t SceneMonid, int32_t type, const std::string& fighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGetGatherReward_Int32_Int32_String_Void__Delegate", nullptr, SceneMonid,
                     type, fighterID);
    Com::Message::C_START_GATHER_MONSTER msg;
    msg.set_scenemonsterid(SceneMonid);
    msg.set_type(type);
    msg.set_fighterid(fighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Carries the same fighter id as the start and finish requests but no item id, unlike
// SendStartGather.
void CServicesTask::SendStopGather(const std::string& FighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendStopGather_String_Void__Delegate", nullptr, FighterID);
    Com::Message::C_STOP_GATHER msg;
    msg.set_fighterid(FighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message has no fields to fill; its type alone is the request.
void CServicesTask::SendGetPlayerTaskList() {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGetPlayerTaskList_Void__Delegate", nullptr);
    Com::Message::C_GET_PLAYER_TASK_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Uses a different message from SendSubmitDailyTask, so the two are not interchangeable even
// though both take a task id.
void CServicesTask::SendSubmitTask(int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendSubmitTask_Int32_Void__Delegate", nullptr, taskID);
    // The double-reward flag is never asked for here.
    Com::Message::C_SUBMIT_TASK msg;
    msg.set_taskid(taskID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The argument is a kind of daily task, not a task id as in most methods below.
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

// The success argument travels in the field named finish, as an integer and not as a bool.
void CServicesTask::SendSubmitDailyTask(int32_t taskID, int32_t success) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendSubmitDailyTask_Int32_Int32_Void__Delegate", nullptr, taskID, success);
    Com::Message::C_SUBMIT_DAILY_TASK msg;
    msg.set_taskid(taskID);
    msg.set_finish(success);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTask::SendRefreshTaskStar(int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendRefreshTaskStar_Int32_Void__Delegate", nullptr, taskID);
    Com::Message::C_REFRESH_TASK_STAR msg;
    msg.set_taskid(taskID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// trustvalue goes into the general field param, so its meaning is not visible from the message
// alone.
void CServicesTask::SendAcceptDailyTask(int32_t taskID, int32_t trustvalue) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendAcceptDailyTask_Int32_Int32_Void__Delegate", nullptr, taskID, trustvalue);
    Com::Message::C_ACCEPT_DAILY_TASK msg;
    msg.set_taskid(taskID);
    msg.set_param(trustvalue);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTask::SendGetDailyTaskReward(int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGetDailyTaskReward_Int32_Void__Delegate", nullptr, taskID);
    Com::Message::C_GET_DAILYTASK_REWARD msg;
    msg.set_taskid(taskID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// cid is sent as the player id. This request pairs the player with a task, while SendGiveHelpItem
// pairs the player with an item; both second arguments are plain integers, so the compiler does
// not catch a mix-up.
void CServicesTask::SendCanGiveHelpItem(int32_t cid, int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendCanGiveHelpItem_Int32_Int32_Void__Delegate", nullptr, cid, taskID);
    Com::Message::C_CAN_GIVE_HELP_ITEM msg;
    msg.set_playerid(cid);
    msg.set_taskid(taskID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTask::SendGiveHelpItem(int32_t cid, int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGiveHelpItem_Int32_Int32_Void__Delegate", nullptr, cid, itemId);
    Com::Message::C_GIVE_HELP_ITEM msg;
    msg.set_playerid(cid);
    msg.set_itemid(itemId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Both arguments are integers, and swapping them would compile: the first is the list type, the
// second fills isrefresh.
void CServicesTask::SendGetWeiTuoTaskList(int32_t type, int32_t refresh) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendGetWeiTuoTaskList_Int32_Int32_Void__Delegate", nullptr, type, refresh);
    Com::Message::C_GET_WEITUO_TASK msg;
    msg.set_type(type);
    msg.set_isrefresh(refresh);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message is C_REMOVE_TASK, without the word daily that the method name has.
void CServicesTask::SendRemoveDailyTask(int32_t taskID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTask__SendRemoveDailyTask_Int32_Void__Delegate", nullptr, taskID);
    Com::Message::C_REMOVE_TASK msg;
    msg.set_taskid(taskID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
