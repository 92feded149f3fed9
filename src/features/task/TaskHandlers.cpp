/*
 * Hands parsed task messages to the MissionData singleton, one action per message type, and lists
 * the handlers by message id for the registry. A null _msg leaves the task data untouched in each
 * of them. A submission is the one message with follow-up steps: a text link, a screen effect and
 * an app tip come after the data change.
 */
#include "features/task/TaskHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"

namespace NetSocket::Handler {

namespace {
constexpr auto kPlayMissonCompleteEffect = MainGuiEvents::PlayMissonCompleteEffect;
}  // namespace

void SAcceptTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAcceptTaskHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetAcceptTask(*_msg);
}

void SGetPlayerTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerTaskHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetPlayerTaskResult(*_msg);
}

void SSubmitTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSubmitTaskHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // The submission is applied first, so the steps below run after MissionData has handled the
    // message.
    MissionData::Instance().GetSubmitTask(*_msg);
    // The feature the handed-in task unlocks opens through its text link.
    MissionData::Instance().OpenUiToTaskId(*_msg);
    // The main screen plays the completion effect and shows an app tip the new task unlocked.
    PostUi(kPlayMissonCompleteEffect);
    // An optional callback: while nothing has set it, the step is skipped.
    if (MissionLinks::CheckAppTip) MissionLinks::CheckAppTip();
}

void SSynPlayerTaskTrackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerTaskTrackHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().GetSynPlayerTaskTrack(*_msg);
}

void SGetDeleteTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDeleteTaskHandler__action_Void__Delegate", this);
    if (_msg) MissionData::Instance().OnDeleteMis(*_msg);
}

// The body holds the hook alone, so by itself this message changes no task data.
void SGetUpdatePlayerTaskHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetUpdatePlayerTaskHandle__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {5005, "SAcceptTaskHandler", &MakeHandler<SAcceptTaskHandler>},
    {5009, "SGetPlayerTaskHandler", &MakeHandler<SGetPlayerTaskHandler>},
    {5011, "SSubmitTaskHandler", &MakeHandler<SSubmitTaskHandler>},
    {5046, "SSynPlayerTaskTrackHandler", &MakeHandler<SSynPlayerTaskTrackHandler>},
    {5054, "SGetDeleteTaskHandler", &MakeHandler<SGetDeleteTaskHandler>},
};

}  // namespace

std::span<const HandlerEntry> TaskHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. kEntries is constexpr, so the table is ready whatever the
// order in which other statics are initialised.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
