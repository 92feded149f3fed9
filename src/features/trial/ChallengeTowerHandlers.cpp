#include "features/trial/ChallengeTowerHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SReqJctDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqJctDataHandler__action_Void__Delegate", this);
}

void SEnterJctHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterJctHandler__action_Void__Delegate", this);
}

void SSdJctHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSdJctHandler__action_Void__Delegate", this);
}

void SSdJctAwardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSdJctAwardHandler__action_Void__Delegate", this);
}

void SReqStopJctHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqStopJctHandler__action_Void__Delegate", this);
}

void SBuyJctNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyJctNumHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3302, "SReqJctDataHandler", &MakeHandler<SReqJctDataHandler>},
    {3304, "SEnterJctHandler", &MakeHandler<SEnterJctHandler>},
    {3308, "SSdJctHandler", &MakeHandler<SSdJctHandler>},
    {3312, "SSdJctAwardHandler", &MakeHandler<SSdJctAwardHandler>},
    {3315, "SReqStopJctHandler", &MakeHandler<SReqStopJctHandler>},
    {3317, "SBuyJctNumHandler", &MakeHandler<SBuyJctNumHandler>},
};

}  // namespace

std::span<const HandlerEntry> ChallengeTowerHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
