#include "features/task/TaskHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SAcceptTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAcceptTaskHandler__action_Void__Delegate", this);
}

void SGetPlayerTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerTaskHandler__action_Void__Delegate", this);
}

void SSubmitTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSubmitTaskHandler__action_Void__Delegate", this);
}

void SSynPlayerTaskTrackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerTaskTrackHandler__action_Void__Delegate", this);
}

void SGetDeleteTaskHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetDeleteTaskHandler__action_Void__Delegate", this);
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
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
