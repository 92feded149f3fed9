#include "world/combat/CombatHandlers.h"

#include "common/GameEvents.h"
#include "hotfix/Hook.h"
#include "world/objects/SummonManager.h"

namespace NetSocket::Handler {

void SSynFighterBattleStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterBattleStateHandler__action_Void__Delegate", this);
}

void SSyncReleaseSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSyncReleaseSkill__action_Void__Delegate", this);
}

void SReleaseSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleaseSkill__action_Void__Delegate", this);
}

void SSynFighterHP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterHP__action_Void__Delegate", this);
}

void SSynFighterMP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterMP__action_Void__Delegate", this);
}

void SSynFighterXpValueHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterXpValueHandler__action_Void__Delegate", this);
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUpdateXpValue, int(_msg->xpvalue()));
}

void SSkillBuffHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSkillBuffHandler__action_Void__Delegate", this);
}

void SRemoveBuffHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRemoveBuffHandler__action_Void__Delegate", this);
}

void SSynFighterHD::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterHD__action_Void__Delegate", this);
}

void SSynFighterPartnerHP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterPartnerHP__action_Void__Delegate", this);
}

void SSynItemBufferHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynItemBufferHandler__action_Void__Delegate", this);
}

void SReleasePreSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleasePreSkill__action_Void__Delegate", this);
}

void SSynFighterAngerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterAngerHandler__action_Void__Delegate", this);
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUpdateAngerValue, int(_msg->anger()));
}

void SSynSummonHP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynSummonHP__action_Void__Delegate", this);
    SummonManager* summons = SummonManager::Instance();
    SummonInfo* info = summons ? summons->Find(_msg->summonmonterfighterid()) : nullptr;
    if (!info || info->hp == _msg->hp()) return;
    // The message has no maximum: it follows the current value.
    info->hp = _msg->hp();
    info->maxHp = _msg->hp();
}

void SSynFighterArmorHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterArmorHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {2319, "SSynFighterBattleStateHandler", &MakeHandler<SSynFighterBattleStateHandler>},
    {3003, "SSyncReleaseSkill", &MakeHandler<SSyncReleaseSkill>},
    {3005, "SReleaseSkill", &MakeHandler<SReleaseSkill>},
    {3015, "SSynFighterHP", &MakeHandler<SSynFighterHP>},
    {3016, "SSynFighterMP", &MakeHandler<SSynFighterMP>},
    {3017, "SSynFighterXpValueHandler", &MakeHandler<SSynFighterXpValueHandler>},
    {3018, "SSkillBuffHandler", &MakeHandler<SSkillBuffHandler>},
    {3023, "SRemoveBuffHandler", &MakeHandler<SRemoveBuffHandler>},
    {3031, "SSynFighterHD", &MakeHandler<SSynFighterHD>},
    {3034, "SSynFighterPartnerHP", &MakeHandler<SSynFighterPartnerHP>},
    {3052, "SSynItemBufferHandler", &MakeHandler<SSynItemBufferHandler>},
    {3057, "SReleasePreSkill", &MakeHandler<SReleasePreSkill>},
    {3058, "SSynFighterAngerHandler", &MakeHandler<SSynFighterAngerHandler>},
    {3061, "SSynSummonHP", &MakeHandler<SSynSummonHP>},
    {3073, "SSynFighterArmorHandler", &MakeHandler<SSynFighterArmorHandler>},
};

}  // namespace

std::span<const HandlerEntry> CombatHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
