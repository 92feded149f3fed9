#include "features/activity/FestivalHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetLoginAwdInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLoginAwdInfoHandler__action_Void__Delegate", this);
}

void SGetLoginAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetLoginAwdHandler__action_Void__Delegate", this);
}

void SGetContinuousRechargeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetContinuousRechargeInfoHandler__action_Void__Delegate", this);
}

void SGetContinuousRechargeAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetContinuousRechargeAwdHandler__action_Void__Delegate", this);
}

void SFestivalListenerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFestivalListenerHandler__action_Void__Delegate", this);
}

void SGetTotalRechargeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTotalRechargeInfoHandler__action_Void__Delegate", this);
}

void SGetTotalRechargeAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTotalRechargeAwdHandler__action_Void__Delegate", this);
}

void SGetCommonCostInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCommonCostInfoHandler__action_Void__Delegate", this);
}

void SGetCommonCostAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCommonCostAwdHandler__action_Void__Delegate", this);
}

void SGetCommonComposeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCommonComposeInfoHandler__action_Void__Delegate", this);
}

void SDoCommonComposeHandle::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoCommonComposeHandle__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3094, "SGetLoginAwdInfoHandler", &MakeHandler<SGetLoginAwdInfoHandler>},
    {3096, "SGetLoginAwdHandler", &MakeHandler<SGetLoginAwdHandler>},
    {3098, "SGetContinuousRechargeInfoHandler", &MakeHandler<SGetContinuousRechargeInfoHandler>},
    {3107, "SGetContinuousRechargeAwdHandler", &MakeHandler<SGetContinuousRechargeAwdHandler>},
    {3108, "SFestivalListenerHandler", &MakeHandler<SFestivalListenerHandler>},
    {3110, "SGetTotalRechargeInfoHandler", &MakeHandler<SGetTotalRechargeInfoHandler>},
    {3112, "SGetTotalRechargeAwdHandler", &MakeHandler<SGetTotalRechargeAwdHandler>},
    {3114, "SGetCommonCostInfoHandler", &MakeHandler<SGetCommonCostInfoHandler>},
    {3116, "SGetCommonCostAwdHandler", &MakeHandler<SGetCommonCostAwdHandler>},
    {3118, "SGetCommonComposeInfoHandler", &MakeHandler<SGetCommonComposeInfoHandler>},
    {3200, "SDoCommonComposeHandle", &MakeHandler<SDoCommonComposeHandle>},
};

}  // namespace

std::span<const HandlerEntry> FestivalHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
