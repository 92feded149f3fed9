/*
 * Turns combat actions of the client into protobuf requests and hands them to the shared network
 * client. The calls are static and hold no state between them, apart from the OnReleaseSkillSent
 * callback that follows a skill release. None returns a result, so effects on the client come
 * later through message handlers, for example SPlayerRevivalHandler for a revival. Arguments are
 * passed on without range checks, so callers must supply meaningful ids and states.
 */
#include "world/combat/CServicesBattle.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"

void CServicesBattle::SendGetItemBuff() {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendGetItemBuff_Void__Delegate", nullptr);
    Com::Message::C_GET_ITEM_BUFF msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Several neighbouring parameters share a type: the two positions, the two flags and the combo
// pair. Swapped arguments would still compile and send the wrong request, so check the order at
// each call.
void CServicesBattle::SendReleaseSkill(const std::string& attackID, const std::string& extData, int32_t posType,
                                       int32_t posX, int32_t posY, int32_t skillID,
                                       const std::vector<std::string>& targetIDs, bool noDmg, bool moveSkill,
                                       int32_t movePosX, int32_t movePosY, int32_t comboId, int32_t comboMultiple) {
    Com::Message::C_RELEASE_SKILL msg;
    msg.set_attackid(attackID);
    msg.set_extdata(extData);
    msg.set_postype(posType);
    msg.set_posx(posX);
    msg.set_posy(posY);
    msg.set_skillid(skillID);
    // Targets are appended in the caller's order with duplicates kept; an empty vector adds
    // nothing.
    for (const auto& id : targetIDs) msg.add_targetid(id);
    msg.set_nodmg(noDmg);
    msg.set_moveskill(moveSkill);
    msg.set_moveposx(movePosX);
    msg.set_moveposy(movePosY);
    msg.set_comboid(comboId);
    msg.set_combomultiple(comboMultiple);
    // The request is handed over before the callback runs, so the callback can clear role state
    // without affecting the message, which is already filled.
    NetSocket::NetworkManager::ClientHandle().Send(msg);
    // The treasure-map auto use ends with the release (role data flag, owned by the role feature).
    if (OnReleaseSkillSent) OnReleaseSkillSent();
}

// Only the request goes out here; no local BuffState is changed or deleted.
void CServicesBattle::SendRemoveBuff(const std::string& TargetID, int32_t BuffID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendRemoveBuff_String_Int32_Void__Delegate", nullptr, TargetID, BuffID);
    Com::Message::C_REMOVE_BUFF msg;
    msg.set_targetid(TargetID);
    msg.set_buffid(BuffID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The id is the fighter's string id, as in the gather requests, not a numeric config id.
void CServicesBattle::SendTargetDead(const std::string& FighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendTargetDead_String_Void__Delegate", nullptr, FighterID);
    Com::Message::C_SET_TARGET_DEAD msg;
    msg.set_fighterid(FighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBattle::SendBattleState(int32_t State) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendBattleState_Int32_Void__Delegate", nullptr, State);
    Com::Message::C_SYN_FIGHTER_BATTLE_STATE msg;
    msg.set_state(State);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBattle::SendGatherBuff(const std::string& FighterID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendGatherBuff_String_Void__Delegate", nullptr, FighterID);
    Com::Message::C_GATHER_BUFF msg;
    msg.set_fighterid(FighterID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The role isn't revived here. SPlayerRevivalHandler does the local work when S_PLAYER_REVIVAL
// arrives, and it tests the flag of that message, not the one passed here.
void CServicesBattle::SendPlayerRevival(int32_t RevivalType, int32_t Flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendPlayerRevival_Int32_Int32_Void__Delegate", nullptr, RevivalType, Flag);
    Com::Message::C_PLAYER_REVIVAL msg;
    msg.set_revivaltype(RevivalType);
    msg.set_flag(Flag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
    // This line shows that the code got past the Send call, not that the server accepted the
    // request.
    engine::LogDebug("SendPlayerRevival+++++++++");
}

void CServicesBattle::SendGetLuckBoss() {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendGetLuckBoss_Void__Delegate", nullptr);
    Com::Message::C_GET_LUCK_BOSS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBattle::SendGetKillBossPlayer(int32_t BossID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendGetKillBossPlayer_Int32_Void__Delegate", nullptr, BossID);
    Com::Message::C_KILL_BOSS_PLAYERS msg;
    msg.set_bossid(BossID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The request has no fields to fill. An incoming S_MONSTER_DEAD_TIME is applied to Pad_BossData by
// SGetMonsterDeadTimeHandler.
void CServicesBattle::SendGetMonsterDeadTime() {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendGetMonsterDeadTime_Void__Delegate", nullptr);
    Com::Message::C_MONSTER_DEAD_TIME msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The caller fills the whole message and it is sent as given. The class header only
// forward-declares the type, so a caller that builds one needs the proto header too.
void CServicesBattle::SendFetchKillMonsReward(const Com::Message::C_FETCH_KILL_MONS_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__CServicesBattle__SendFetchKillMonsReward_C_FETCH_KILL_MONS_REWARD_Void__Delegate", nullptr, msg);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
