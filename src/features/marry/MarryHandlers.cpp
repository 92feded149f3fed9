#include "features/marry/MarryHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetMarryInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryInfoHandler__action_Void__Delegate", this);
}

void SMarryRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryRequestHandler__action_Void__Delegate", this);
}

void SMarryDivorcerRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryDivorcerRequestHandler__action_Void__Delegate", this);
}

void SMarryHandleRequestHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryHandleRequestHandler__action_Void__Delegate", this);
}

void SMarryDivorcerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryDivorcerHandler__action_Void__Delegate", this);
}

void SGetMarryScheduleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryScheduleHandler__action_Void__Delegate", this);
}

void SDoMarryScheduleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoMarryScheduleHandler__action_Void__Delegate", this);
}

void SMarrySweetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarrySweetHandler__action_Void__Delegate", this);
}

void SMarryUpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryUpHandler__action_Void__Delegate", this);
}

void SMarryChariHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMarryChariHandler__action_Void__Delegate", this);
}

void SBuyMarryBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyMarryBoxHandler__action_Void__Delegate", this);
}

void SGetMarryBoxHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryBoxHandler__action_Void__Delegate", this);
}

void SDoMarrySweetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoMarrySweetHandler__action_Void__Delegate", this);
}

void SSynMarrySweetHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMarrySweetHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {8902, "SGetMarryInfoHandler", &MakeHandler<SGetMarryInfoHandler>},
    {8904, "SMarryRequestHandler", &MakeHandler<SMarryRequestHandler>},
    {8915, "SMarryDivorcerRequestHandler", &MakeHandler<SMarryDivorcerRequestHandler>},
    {8917, "SMarryHandleRequestHandler", &MakeHandler<SMarryHandleRequestHandler>},
    {8919, "SMarryDivorcerHandler", &MakeHandler<SMarryDivorcerHandler>},
    {8934, "SGetMarryScheduleHandler", &MakeHandler<SGetMarryScheduleHandler>},
    {8936, "SDoMarryScheduleHandler", &MakeHandler<SDoMarryScheduleHandler>},
    {8939, "SMarrySweetHandler", &MakeHandler<SMarrySweetHandler>},
    {8941, "SMarryUpHandler", &MakeHandler<SMarryUpHandler>},
    {8943, "SMarryChariHandler", &MakeHandler<SMarryChariHandler>},
    {8946, "SBuyMarryBoxHandler", &MakeHandler<SBuyMarryBoxHandler>},
    {8948, "SGetMarryBoxHandler", &MakeHandler<SGetMarryBoxHandler>},
    {8954, "SDoMarrySweetHandler", &MakeHandler<SDoMarrySweetHandler>},
    {8955, "SSynMarrySweetHandler", &MakeHandler<SSynMarrySweetHandler>},
};

}  // namespace

std::span<const HandlerEntry> MarryHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
