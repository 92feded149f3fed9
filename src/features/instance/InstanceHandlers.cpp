#include "features/instance/InstanceHandlers.h"

#include "hotfix/Hook.h"
#include "features/instance/CServicesInstance.h"

namespace NetSocket::Handler {

void SReqInstanceDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqInstanceDataHandler__action_Void__Delegate", this);
}

void SInstanceNpcStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInstanceNpcStateHandler__action_Void__Delegate", this);
    if (InstanceLinks::instanceNpcState) InstanceLinks::instanceNpcState(*_msg);
}

void SEnterInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterInstanceHandler__action_Void__Delegate", this);
}

void SSynInsMonsReqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsMonsReqHandler__action_Void__Delegate", this);
}

void SSynInsTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsTimesHandler__action_Void__Delegate", this);
}

void SSynInsMonsKillNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsMonsKillNumHandler__action_Void__Delegate", this);
}

void SSynInsTrackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInsTrackHandler__action_Void__Delegate", this);
}

void SBuyInsTimesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyInsTimesHandler__action_Void__Delegate", this);
}

void SInstanceSweepHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInstanceSweepHandler__action_Void__Delegate", this);
}

void SGetCopyCardRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCopyCardRewardHandler__action_Void__Delegate", this);
}

void SSynInstanceEffectHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInstanceEffectHandler__action_Void__Delegate", this);
}

void SReliveBossHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReliveBossHandler__action_Void__Delegate", this);
    if (InstanceLinks::reliveBoss) InstanceLinks::reliveBoss(*_msg);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3202, "SReqInstanceDataHandler", &MakeHandler<SReqInstanceDataHandler>},
    {3204, "SInstanceNpcStateHandler", &MakeHandler<SInstanceNpcStateHandler>},
    {3212, "SEnterInstanceHandler", &MakeHandler<SEnterInstanceHandler>},
    {3215, "SSynInsMonsReqHandler", &MakeHandler<SSynInsMonsReqHandler>},
    {3216, "SSynInsTimesHandler", &MakeHandler<SSynInsTimesHandler>},
    {3217, "SSynInsMonsKillNumHandler", &MakeHandler<SSynInsMonsKillNumHandler>},
    {3218, "SSynInsTrackHandler", &MakeHandler<SSynInsTrackHandler>},
    {3221, "SBuyInsTimesHandler", &MakeHandler<SBuyInsTimesHandler>},
    {3226, "SInstanceSweepHandler", &MakeHandler<SInstanceSweepHandler>},
    {3228, "SGetCopyCardRewardHandler", &MakeHandler<SGetCopyCardRewardHandler>},
    {3229, "SSynInstanceEffectHandler", &MakeHandler<SSynInstanceEffectHandler>},
    {3235, "SReliveBossHandler", &MakeHandler<SReliveBossHandler>},
};

}  // namespace

std::span<const HandlerEntry> InstanceHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
