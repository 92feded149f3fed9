/*
 * Handles five messages about task help and entrusted tasks, and registers them through a static
 * entry table. Three pass their message to MissionData, which owns the offer and task lists. The
 * two help messages leave that data alone: one opens a tip, the other only writes a log line.
 */
#include "features/task/EntrustTaskHandlers.h"

#include "engine/Log.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

// The message is tested before the tip manager because the error line reads the task id from it.
// Without a manager the request is logged and dropped, not kept for later.
void SCanGiveHelpItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCanGiveHelpItemHandler__action_Void__Delegate", this);
    if (!_msg) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("help request of task " + std::to_string(_msg->taskid()) + ": no tip manager");
        return;
    }
    tips->ShowOpenTaskQiuZhu(*_msg);
}

// Reads nothing from the message, so it needs no null test.
void SGiveHelpItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveHelpItemHandler__action_Void__Delegate", this);
    engine::LogInfo(">>>>>>>>>>>>>>成功救助<<<<<<<<<<<<<<");
}

void SGetWeituoTaskInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWeituoTaskInfoHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetWeituoTask(*_msg);
}

void SRemoveTaskInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRemoveTaskInfoHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().RemoveTask(*_msg);
}

void SChangeTaskStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangeTaskStateHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().ChangeWeiTuoTaskState(*_msg);
}

namespace {

// The unnamed namespace keeps this table apart from the kEntries of other handler files.
constexpr HandlerEntry kEntries[] = {
    {2202, "SCanGiveHelpItemHandler", &MakeHandler<SCanGiveHelpItemHandler>},
    {2204, "SGiveHelpItemHandler", &MakeHandler<SGiveHelpItemHandler>},
    {5061, "SGetWeituoTaskInfoHandler", &MakeHandler<SGetWeituoTaskInfoHandler>},
    {5063, "SRemoveTaskInfoHandler", &MakeHandler<SRemoveTaskInfoHandler>},
    {5064, "SChangeTaskStateHandler", &MakeHandler<SChangeTaskStateHandler>},
};

}  // namespace

std::span<const HandlerEntry> EntrustTaskHandlerEntries() { return kEntries; }

namespace {
// Constructed during static initialization, so no explicit call is needed here.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
