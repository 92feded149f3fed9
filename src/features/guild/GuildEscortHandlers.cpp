#include "features/guild/GuildEscortHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SYaBiaoBenisonHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SYaBiaoBenisonHandler__action_Void__Delegate", this);
}

void SGetBenisonRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBenisonRankHandler__action_Void__Delegate", this);
}

void SGetOwnBiaoCheHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetOwnBiaoCheHandler__action_Void__Delegate", this);
}

void SActivateBiaoCheHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActivateBiaoCheHandler__action_Void__Delegate", this);
}

void SGetAskHelpInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAskHelpInfoHandler__action_Void__Delegate", this);
}

void SInterceptBiaoCheHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInterceptBiaoCheHandler__action_Void__Delegate", this);
}

void SGiveupJieBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveupJieBiaoHandler__action_Void__Delegate", this);
}

void SSynJieBiaoResultHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynJieBiaoResultHandler__action_Void__Delegate", this);
}

void SEnterProtectGoddessHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterProtectGoddessHandler__action_Void__Delegate", this);
}

void SRefreshProtectGoddessDmgRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshProtectGoddessDmgRankHandler__action_Void__Delegate", this);
}

void SSynProtectGoddessKillMonsNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynProtectGoddessKillMonsNumHandler__action_Void__Delegate", this);
}

void SSynProtectGoddessHpHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynProtectGoddessHpHandler__action_Void__Delegate", this);
}

void SSysProtectGoddessPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSysProtectGoddessPointHandler__action_Void__Delegate", this);
}

void SSubmitProtectGoddessPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSubmitProtectGoddessPointHandler__action_Void__Delegate", this);
}

void SBuyProtectGoddessPointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyProtectGoddessPointHandler__action_Void__Delegate", this);
}

void SSynRefreshMonsSeqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynRefreshMonsSeqHandler__action_Void__Delegate", this);
}

void SGetGuildRewardYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildRewardYaBiaoHandler__action_Void__Delegate", this);
}

void SStartYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStartYaBiaoHandler__action_Void__Delegate", this);
}

void SResetYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetYaBiaoHandler__action_Void__Delegate", this);
}

void SFinishYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFinishYaBiaoHandler__action_Void__Delegate", this);
}

void SGetYaBiaoPosHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetYaBiaoPosHandler__action_Void__Delegate", this);
}

void SGiveupYaBiaoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveupYaBiaoHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2859, "SYaBiaoBenisonHandler", &MakeHandler<SYaBiaoBenisonHandler>},
    {2861, "SGetBenisonRankHandler", &MakeHandler<SGetBenisonRankHandler>},
    {2863, "SGetOwnBiaoCheHandler", &MakeHandler<SGetOwnBiaoCheHandler>},
    {2865, "SActivateBiaoCheHandler", &MakeHandler<SActivateBiaoCheHandler>},
    {2867, "SGetAskHelpInfoHandler", &MakeHandler<SGetAskHelpInfoHandler>},
    {2869, "SInterceptBiaoCheHandler", &MakeHandler<SInterceptBiaoCheHandler>},
    {2871, "SGiveupJieBiaoHandler", &MakeHandler<SGiveupJieBiaoHandler>},
    {2872, "SSynJieBiaoResultHandler", &MakeHandler<SSynJieBiaoResultHandler>},
    {2874, "SEnterProtectGoddessHandler", &MakeHandler<SEnterProtectGoddessHandler>},
    {2875, "SRefreshProtectGoddessDmgRankHandler", &MakeHandler<SRefreshProtectGoddessDmgRankHandler>},
    {2876, "SSynProtectGoddessKillMonsNumHandler", &MakeHandler<SSynProtectGoddessKillMonsNumHandler>},
    {2877, "SSynProtectGoddessHpHandler", &MakeHandler<SSynProtectGoddessHpHandler>},
    {2878, "SSysProtectGoddessPointHandler", &MakeHandler<SSysProtectGoddessPointHandler>},
    {2880, "SSubmitProtectGoddessPointHandler", &MakeHandler<SSubmitProtectGoddessPointHandler>},
    {2882, "SBuyProtectGoddessPointHandler", &MakeHandler<SBuyProtectGoddessPointHandler>},
    {2883, "SSynRefreshMonsSeqHandler", &MakeHandler<SSynRefreshMonsSeqHandler>},
    {3848, "SGetGuildRewardYaBiaoHandler", &MakeHandler<SGetGuildRewardYaBiaoHandler>},
    {3850, "SStartYaBiaoHandler", &MakeHandler<SStartYaBiaoHandler>},
    {3852, "SResetYaBiaoHandler", &MakeHandler<SResetYaBiaoHandler>},
    {3854, "SFinishYaBiaoHandler", &MakeHandler<SFinishYaBiaoHandler>},
    {3856, "SGetYaBiaoPosHandler", &MakeHandler<SGetYaBiaoPosHandler>},
    {3858, "SGiveupYaBiaoHandler", &MakeHandler<SGiveupYaBiaoHandler>},
};

}  // namespace

std::span<const HandlerEntry> GuildEscortHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
