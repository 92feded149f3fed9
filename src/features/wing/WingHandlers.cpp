#include "features/wing/WingHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SWingUplevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SWingUplevelHandler__action_Void__Delegate", this);
}

void SWingBallUpgradeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SWingBallUpgradeHandler__action_Void__Delegate", this);
}

void SWingBallBlessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SWingBallBlessHandler__action_Void__Delegate", this);
}

void SWingWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SWingWearHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {11202, "SWingUplevelHandler", &MakeHandler<SWingUplevelHandler>},
    {11204, "SWingBallUpgradeHandler", &MakeHandler<SWingBallUpgradeHandler>},
    {11206, "SWingBallBlessHandler", &MakeHandler<SWingBallBlessHandler>},
    {11208, "SWingWearHandler", &MakeHandler<SWingWearHandler>},
};

}  // namespace

std::span<const HandlerEntry> WingHandlerEntries() { return kEntries; }

}  // namespace NetSocket::Handler
