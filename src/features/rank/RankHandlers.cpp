/*
 * Takes ranking replies that have arrived as messages and passes each to the object that stores
 * them. A handler's action() runs its hook line, tests _msg, then calls one result method: most go
 * through Rank() to the RankData that PadDataManager holds under "_rankData", while the PvP and
 * war-band handlers use the PvpData singleton. kEntries ties each message id to a handler name and
 * a factory, and is offered both through kRegistered and through RankHandlerEntries(). A new reply
 * therefore needs a class in the header, an action() here and a row in kEntries.
 */
#include "features/rank/RankHandlers.h"

#include "engine/Log.h"
#include "features/pvp/PvpData.h"
#include "features/rank/RankData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace NetSocket::Handler {

namespace {

// The ranking data object; none (logged) before the data manager made it.
RankData* Rank(const char* reply) {
    // Looked up again on every reply and not cached, so a data object made later is found by the
    // next reply. The string is the lookup key and has to match the name the object is stored
    // under.
    RankData* rank = PadDataManager::Get<RankData>("_rankData");
    // The caller passes its own class name, so the log tells which reply was lost. Nothing is
    // queued: a reply dropped here is not delivered again once the data object exists.
    if (!rank) engine::LogErrorF("{}: no ranking data, reply dropped", reply);
    return rank;
}

}  // namespace

// The shape the RankData handlers below share. The hook stands first, ahead of the message test,
// so it is reached even when _msg is null.
void SGetBattleRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBattleRankHandler__action_Void__Delegate", this);
    // The conditional tests _msg before Rank() is called, so a missing message ends quietly, with
    // neither a lookup nor a log line. Only a message without a data object is logged.
    if (RankData* rank = _msg ? Rank("SGetBattleRankHandler") : nullptr) rank->BattleRankResult(*_msg);
}

void SGetPlayerLevelRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerLevelRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetPlayerLevelRankHandler") : nullptr) rank->LevelRankResult(*_msg);
}

void SGetJctRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetJctRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetJctRankHandler") : nullptr) rank->JctRankResult(*_msg);
}

// The receiving method is WuXunRankResult, not one named after the realm; go by the message type
// when tracing this list into RankData.
void SGetRealmRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRealmRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetRealmRankHandler") : nullptr) rank->WuXunRankResult(*_msg);
}

void SGetFashionRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetFashionRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetFashionRankHandler") : nullptr) rank->FashionRankResult(*_msg);
}

void SGetMarryRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMarryRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetMarryRankHandler") : nullptr) rank->MarryRankResult(*_msg);
}

void SGetEquipRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetEquipRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetEquipRankHandler") : nullptr) rank->EquipRankResult(*_msg);
}

// Partner records arrive in HuoBanRankResult, the same word the row code uses for its partner
// fill.
void SGetPartnerRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPartnerRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetPartnerRankHandler") : nullptr) rank->HuoBanRankResult(*_msg);
}

// Guild vitality is delivered under the name GuildActivityRankResult.
void SGetGuildvitalityRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetGuildvitalityRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetGuildvitalityRankHandler") : nullptr) rank->GuildActivityRankResult(*_msg);
}

// Jinjie is delivered as UpgradeRankResult, so a search for the handler's name alone won't find
// the receiver.
void SGetJinjieRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetJinjieRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetJinjieRankHandler") : nullptr) rank->UpgradeRankResult(*_msg);
}

void SGuildCombatRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildCombatRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGuildCombatRankHandler") : nullptr) rank->GuildCombatRankResult(*_msg);
}

void SGuildlevelRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGuildlevelRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGuildlevelRankHandler") : nullptr) rank->GuildLevelRankResult(*_msg);
}

void SFishingRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFishingRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SFishingRankHandler") : nullptr) rank->FishingRankResult(*_msg);
}

void SHpRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SHpRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SHpRankHandler") : nullptr) rank->HpRankResult(*_msg);
}

void SAttackRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAttackRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SAttackRankHandler") : nullptr) rank->AttackRankResult(*_msg);
}

void SDefRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDefRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SDefRankHandler") : nullptr) rank->DefRankResult(*_msg);
}

void SRedPacketRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRedPacketRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SRedPacketRankHandler") : nullptr) rank->RedPacketRankResult(*_msg);
}

// The stone level list goes to RedStoneLevelRankResult; it is separate from the red packet list
// just above.
void SStoneLevelRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStoneLevelRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SStoneLevelRankHandler") : nullptr) rank->RedStoneLevelRankResult(*_msg);
}

void SPointRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPointRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SPointRankHandler") : nullptr) rank->PointRankResult(*_msg);
}

void SBianShenRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBianShenRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SBianShenRankHandler") : nullptr) rank->BianShenRankResult(*_msg);
}

void SGetMountRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMountRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetMountRankHandler") : nullptr) rank->MountRankResult(*_msg);
}

void SGetCharmHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetCharmHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetCharmHandler") : nullptr) rank->PlayerCharmRankResult(*_msg);
}

// Not the same list as SFishingRankHandler: this one has its own message type and id 4371, the
// other uses 4351, and they end in different RankData methods.
void SGetFishPTHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetFishPTHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetFishPTHandler") : nullptr) rank->FishPTRankResult(*_msg);
}

void SGetPetRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPetRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetPetRankHandler") : nullptr) rank->PetRankResult(*_msg);
}

// Chengjiu in the class name, Achievement in both the message type and the receiving method.
void SGetChengjiuRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetChengjiuRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetChengjiuRankHandler") : nullptr) rank->AchievementRankResult(*_msg);
}

void SGetBattleSpeedRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBattleSpeedRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetBattleSpeedRankHandler") : nullptr) rank->BattleSpeedRankResult(*_msg);
}

void SGetPvpRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPvpRankHandler__action_Void__Delegate", this);
    // Goes to PvpData, which Instance() hands out directly, so there is no lookup that can fail
    // and no dropped-reply log; only _msg is tested.
    if (_msg) PvpData::Instance().HandleGetPvpRank(*_msg);
}

void SGetTailRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetTailRankHandler__action_Void__Delegate", this);
    // Back to RankData: this id, 4383, sits between the two PvpData ids 4381 and 4385, so the
    // receiver can't be told from an id range.
    if (RankData* rank = _msg ? Rank("SGetTailRankHandler") : nullptr) rank->TailRankResult(*_msg);
}

void SGetWarBanRankPlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWarBanRankPlayerHandler__action_Void__Delegate", this);
    // Like the PvP list, this bypasses Rank() and works even while the ranking data object does
    // not exist.
    if (_msg) PvpData::Instance().HandleGetWarBanRankPlayer(*_msg);
}

void SGetShengZhuangRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetShengZhuangRankHandler__action_Void__Delegate", this);
    if (RankData* rank = _msg ? Rank("SGetShengZhuangRankHandler") : nullptr) rank->ShengZhuangRankResult(*_msg);
}

namespace {

// Each row joins id, name and factory, and the name and the factory's template argument must be
// the same class. Ids can't be worked out from the position: they run 4302 to 4324 and 4351 to
// 4371 in steps of two, go on from 4375 to 4385, and 4386 follows directly. Being constexpr, the
// array is ready before any dynamic initializer runs.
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
    {4375, "SGetPetRankHandler", &MakeHandler<SGetPetRankHandler>},
    {4377, "SGetChengjiuRankHandler", &MakeHandler<SGetChengjiuRankHandler>},
    {4379, "SGetBattleSpeedRankHandler", &MakeHandler<SGetBattleSpeedRankHandler>},
    {4381, "SGetPvpRankHandler", &MakeHandler<SGetPvpRankHandler>},
    {4383, "SGetTailRankHandler", &MakeHandler<SGetTailRankHandler>},
    {4385, "SGetWarBanRankPlayerHandler", &MakeHandler<SGetWarBanRankPlayerHandler>},
    {4386, "SGetShengZhuangRankHandler", &MakeHandler<SGetShengZhuangRankHandler>},
};

}  // namespace

// The span points at the static array without copying it, so it stays valid for the whole program
// and its length follows the table when a row is added.
std::span<const HandlerEntry> RankHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization, before main in the usual case. It may rely on kEntries
// whatever the order of initialization between source files, because that array is a compile-time
// constant.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
