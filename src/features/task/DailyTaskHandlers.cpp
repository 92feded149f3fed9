#include "features/task/DailyTaskHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetAcceptableTaskListHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAcceptableTaskListHandle__action_Void__Delegate", this);
}

void SSubmitDailyTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSubmitDailyTaskHandler__action_Void__Delegate", this);
}

void SRefreshTaskStarHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshTaskStarHandler__action_Void__Delegate", this);
}

void SAcceptDailyTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAcceptDailyTaskHandler__action_Void__Delegate", this);
}

void SGetNewDailyTaskInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetNewDailyTaskInfoHandler__action_Void__Delegate", this);
}

void SGetDailyTaskRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDailyTaskRewardHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5003, "SGetAcceptableTaskListHandle", &MakeHandler<SGetAcceptableTaskListHandle>},
    {5015, "SSubmitDailyTaskHandler", &MakeHandler<SSubmitDailyTaskHandler>},
    {5017, "SRefreshTaskStarHandler", &MakeHandler<SRefreshTaskStarHandler>},
    {5024, "SAcceptDailyTaskHandler", &MakeHandler<SAcceptDailyTaskHandler>},
    {5050, "SGetNewDailyTaskInfoHandler", &MakeHandler<SGetNewDailyTaskInfoHandler>},
    {5052, "SGetDailyTaskRewardHandler", &MakeHandler<SGetDailyTaskRewardHandler>},
};

}  // namespace

std::span<const HandlerEntry> DailyTaskHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
