/*
 * Binds six daily-task message ids to handler classes and passes each parsed message to the
 * MissionData singleton. An action only forwards: list changes, follow-up requests and screen
 * updates happen in the MissionData method it calls. The entry table feeds both the accessor and
 * the static object that registers it.
 */
#include "features/task/DailyTaskHandlers.h"

#include "features/task/MissionData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The hook stands before the null test, so it is reached even when there is no message; the other
// actions here keep that order. Without a message the action ends with no change to the task data.
void SGetAcceptableTaskListHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAcceptableTaskListHandle__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().JoinDailyTask(*_msg);
}

void SSubmitDailyTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSubmitDailyTaskHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetSubmitDailyTask(*_msg);
}

void SRefreshTaskStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshTaskStarHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetRefreshTaskStar(*_msg);
}

void SAcceptDailyTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAcceptDailyTaskHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetAcceptDailyTask(*_msg);
}

void SGetNewDailyTaskInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNewDailyTaskInfoHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetNewDailyTaskInfo(*_msg);
}

void SGetDailyTaskRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDailyTaskRewardHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetDailyTaskReward(*_msg);
}

namespace {

// Being constexpr, the table is ready before any dynamic initialization, so kRegistered can read
// it whatever the order of the source files.
constexpr HandlerEntry kEntries[] = {
    {5003, "SGetAcceptableTaskListHandle", &MakeHandler<SGetAcceptableTaskListHandle>},
    {5015, "SSubmitDailyTaskHandler", &MakeHandler<SSubmitDailyTaskHandler>},
    {5017, "SRefreshTaskStarHandler", &MakeHandler<SRefreshTaskStarHandler>},
    {5024, "SAcceptDailyTaskHandler", &MakeHandler<SAcceptDailyTaskHandler>},
    {5050, "SGetNewDailyTaskInfoHandler", &MakeHandler<SGetNewDailyTaskInfoHandler>},
    {5052, "SGetDailyTaskRewardHandler", &MakeHandler<SGetDailyTaskRewardHandler>},
};

}  // namespace

// The span points at static storage and stays valid for the whole run.
std::span<const HandlerEntry> DailyTaskHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
