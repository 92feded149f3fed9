#include "features/boss/WorldBossHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SReqWorldBossDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqWorldBossDataHandler__action_Void__Delegate", this);
}

void SSynBossDeadHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBossDeadHandler__action_Void__Delegate", this);
}

void SRefreshBossDmgRank::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshBossDmgRank__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3261, "SReqWorldBossDataHandler", &MakeHandler<SReqWorldBossDataHandler>},
    {3262, "SSynBossDeadHandler", &MakeHandler<SSynBossDeadHandler>},
    {3263, "SRefreshBossDmgRank", &MakeHandler<SRefreshBossDmgRank>},
};

}  // namespace

std::span<const HandlerEntry> WorldBossHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
