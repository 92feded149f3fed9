#include "features/rank/RankHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetBattleRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetBattleRankHandler__action_Void__Delegate", this);
}

void SGetPlayerLevelRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetPlayerLevelRankHandler__action_Void__Delegate", this);
}

void SGetJctRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetJctRankHandler__action_Void__Delegate", this);
}

void SGetRealmRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetRealmRankHandler__action_Void__Delegate", this);
}

void SGetFashionRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetFashionRankHandler__action_Void__Delegate", this);
}

void SGetMarryRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetMarryRankHandler__action_Void__Delegate", this);
}

void SGetEquipRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetEquipRankHandler__action_Void__Delegate", this);
}

void SGetPartnerRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetPartnerRankHandler__action_Void__Delegate", this);
}

void SGetGuildvitalityRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetGuildvitalityRankHandler__action_Void__Delegate", this);
}

void SGetJinjieRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetJinjieRankHandler__action_Void__Delegate", this);
}

void SGuildCombatRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGuildCombatRankHandler__action_Void__Delegate", this);
}

void SGuildlevelRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGuildlevelRankHandler__action_Void__Delegate", this);
}

void SFishingRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SFishingRankHandler__action_Void__Delegate", this);
}

void SHpRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SHpRankHandler__action_Void__Delegate", this);
}

void SAttackRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SAttackRankHandler__action_Void__Delegate", this);
}

void SDefRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SDefRankHandler__action_Void__Delegate", this);
}

void SRedPacketRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SRedPacketRankHandler__action_Void__Delegate", this);
}

void SStoneLevelRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SStoneLevelRankHandler__action_Void__Delegate", this);
}

void SPointRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SPointRankHandler__action_Void__Delegate", this);
}

void SBianShenRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SBianShenRankHandler__action_Void__Delegate", this);
}

void SGetMountRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetMountRankHandler__action_Void__Delegate", this);
}

void SGetCharmHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetCharmHandler__action_Void__Delegate", this);
}

void SGetFishPTHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetFishPTHandler__action_Void__Delegate", this);
}

void SGetRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetRankHandler__action_Void__Delegate", this);
}

void SGetPetRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetPetRankHandler__action_Void__Delegate", this);
}

void SGetChengjiuRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetChengjiuRankHandler__action_Void__Delegate", this);
}

void SGetBattleSpeedRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetBattleSpeedRankHandler__action_Void__Delegate", this);
}

void SGetPvpRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetPvpRankHandler__action_Void__Delegate", this);
}

void SGetTailRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetTailRankHandler__action_Void__Delegate", this);
}

void SGetWarBanRankPlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetWarBanRankPlayerHandler__action_Void__Delegate", this);
}

void SGetShengZhuangRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler__SGetShengZhuangRankHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {4302, "SGetBattleRankHandler", &MakeHandler<SGetBattleRankHandler>},
    {4304, "SGetPlayerLevelRankHandler", &MakeHandler<SGetPlayerLevelRankHandler>},
    {4306, "SGetJctRankHandler", &MakeHandler<SGetJctRankHandler>},
    {4308, "SGetRealmRankHandler", &MakeHandler<SGetRealmRankHandler>},
    {4310, "SGetFashionRankHandler", &MakeHandler<SGetFashionRankHandler>},
    {4312, "SGetMarryRankHandler", &MakeHandler<SGetMarryRankHandler>},
    {4314, "SGetEquipRankHandler", &MakeHandler<SGetEquipRankHandler>},
    {4316, "SGetPartnerRankHandler", &MakeHandler<SGetPartnerRankHandler>},
    {4318, "SGetGuildvitalityRankHandler", &MakeHandler<SGetGuildvitalityRankHandler>},
    {4320, "SGetJinjieRankHandler", &MakeHandler<SGetJinjieRankHandler>},
    {4322, "SGuildCombatRankHandler", &MakeHandler<SGuildCombatRankHandler>},
    {4324, "SGuildlevelRankHandler", &MakeHandler<SGuildlevelRankHandler>},
    {4351, "SFishingRankHandler", &MakeHandler<SFishingRankHandler>},
    {4353, "SHpRankHandler", &MakeHandler<SHpRankHandler>},
    {4355, "SAttackRankHandler", &MakeHandler<SAttackRankHandler>},
    {4357, "SDefRankHandler", &MakeHandler<SDefRankHandler>},
    {4359, "SRedPacketRankHandler", &MakeHandler<SRedPacketRankHandler>},
    {4361, "SStoneLevelRankHandler", &MakeHandler<SStoneLevelRankHandler>},
    {4363, "SPointRankHandler", &MakeHandler<SPointRankHandler>},
    {4365, "SBianShenRankHandler", &MakeHandler<SBianShenRankHandler>},
    {4367, "SGetMountRankHandler", &MakeHandler<SGetMountRankHandler>},
    {4369, "SGetCharmHandler", &MakeHandler<SGetCharmHandler>},
    {4371, "SGetFishPTHandler", &MakeHandler<SGetFishPTHandler>},
    {4373, "SGetRankHandler", &MakeHandler<SGetRankHandler>},
    {4375, "SGetPetRankHandler", &MakeHandler<SGetPetRankHandler>},
    {4377, "SGetChengjiuRankHandler", &MakeHandler<SGetChengjiuRankHandler>},
    {4379, "SGetBattleSpeedRankHandler", &MakeHandler<SGetBattleSpeedRankHandler>},
    {4381, "SGetPvpRankHandler", &MakeHandler<SGetPvpRankHandler>},
    {4383, "SGetTailRankHandler", &MakeHandler<SGetTailRankHandler>},
    {4385, "SGetWarBanRankPlayerHandler", &MakeHandler<SGetWarBanRankPlayerHandler>},
    {4386, "SGetShengZhuangRankHandler", &MakeHandler<SGetShengZhuangRankHandler>},
};

}  // namespace

std::span<const HandlerEntry> RankHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
