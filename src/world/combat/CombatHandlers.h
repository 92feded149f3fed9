#pragma once
#include <vector>
#include <cstdint>
// Server-message handlers of skill release and combat sync: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/combat.pb.h"

namespace NetSocket::Handler {

class SSynFighterBattleStateHandler : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_BATTLE_STATE> {
public:
    void action() override;
};

class SSyncReleaseSkill : public MessageHandlerOf<Com::Message::S_SYNC_RELEASE_SKILL> {
public:
    void action() override;
};

class SReleaseSkill : public MessageHandlerOf<Com::Message::S_RELEASE_SKILL> {
public:
    void action() override;
    // The whole result: passive words, damage, the attacker's own check, the boss's guild.
    void DoAction();
    // The passive word at index i shows over the attacker (0 and 2 are none).
    void DoGuard(int32_t i);
    // The base id of a skill: active, transformation, auxiliary row, else a monster skill's
    // own id, else 0.
    static int32_t GetBaseSkillId(int32_t skillId);
    // The delayed damage of each effect (the damage process's own set-up first).
    void Do2(const std::string& fromid, int32_t baseskillid);
    // The main player's own cast resets its idle-monster check.
    void CheckPlayerDamage(const std::string& fromid);
};

class SSynFighterHP : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_HP> {
public:
    void action() override;
};

class SSynFighterMP : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_MP> {
public:
    void action() override;
};

class SSynFighterXpValueHandler : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_XPVALUE> {
public:
    void action() override;
};

class SSkillBuffHandler : public MessageHandlerOf<Com::Message::S_SKILL_BUFF> {
public:
    void action() override;
    void DoAction();
    // The main screen's buff row (the main player's buffs).
    void BuffAct(const Com::Message::SkillBuffMsg& msg);
    // Applies the buff to its fighter: false without one (or its buff part).
    bool NormalBuff(const Com::Message::SkillBuffMsg& msg);
    void MonsterBuff(const Com::Message::SkillBuffMsg& msg);
    void RemoteBuff(const Com::Message::SkillBuffMsg& msg);
    // The buff ids whose change refreshes head displays (common text constant 97).
    std::vector<int> bufflist;
};

class SRemoveBuffHandler : public MessageHandlerOf<Com::Message::S_REMOVE_BUFF> {
public:
    void action() override;
};

class SSynFighterHD : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_HUDUN> {
public:
    void action() override;
};

class SSynFighterPartnerHP : public MessageHandlerOf<Com::Message::S_SYN_PARTNERFIGHTER_HP> {
public:
    void action() override;
};

class SSynItemBufferHandler : public MessageHandlerOf<Com::Message::S_SYN_ITEM_BUFF> {
public:
    void action() override;
};

class SReleasePreSkill : public MessageHandlerOf<Com::Message::S_SYN_PRE_RELEASE_SKILL> {
public:
    void action() override;
};

class SSynFighterAngerHandler : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_ANGER> {
public:
    void action() override;
};

class SSynSummonHP : public MessageHandlerOf<Com::Message::S_SYN_SUMMONMONTER_HP> {
public:
    void action() override;
};

class SSynFighterArmorHandler : public MessageHandlerOf<Com::Message::S_SYN_FIGHTER_ARMOR> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> CombatHandlerEntries();

}  // namespace NetSocket::Handler
