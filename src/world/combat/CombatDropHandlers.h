#pragma once
// Server-message handlers of death, revival, drops and gathering: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <functional>
#include <span>
#include <string>

#include "net/MessageHandler.h"
#include "protocol/proto/combat_drop.pb.h"

namespace NetSocket::Handler {

// What the drop and revival messages need of the player layer above (set at start-up; an
// unset call drops the message with a log line).
struct CombatDrops {
    struct Links {
        std::function<void(const Com::Message::S_KILL_MONS_DROP&)> killDrop;              // DropItemManager.AddDropItem
        std::function<void(const Com::Message::S_FETCH_KILL_MONS_REWARD&)> fetchReward;  // DropItemManager grant
        std::function<void(const std::string& dropId)> removeDrop;                       // DropItemManager.RemoveDropItem
        std::function<void(const Com::Message::S_PLAYER_REVIVAL&)> relive;               // PlayController.Relive
        std::function<void(const Com::Message::S_MONSTER_RELIVE&)> monsterRelive;       // MonsterManager.AddMonster
        std::function<void(const Com::Message::S_MONSTER_DEAD&)> monsterDead;           // MonsterManager.MonsterDie
        std::function<void(const Com::Message::S_MONSTER_DEAD&)> fightBossReport;       // the boss-fight event point
        std::function<void(const std::string& fighterId)> partnerDead;                   // PartnerManager.OnPartnerLeave
        std::function<void(const std::string& fighterId, const std::string& atkName)> summonDead; // SummonManager: the summon's death
        std::function<void(const Com::Message::S_PLAYER_DEAD&)> playerDead;              // PlayerManager.OnPlayerDie
        std::function<void(const Com::Message::S_SOMEBODY_REVIVAL&)> somebodyRevival;
        std::function<void(const std::string& text)> systemChatLine;                     // ChatData.SendMsg, system channel    // RemotePlayerManager.Relive
    };
    static Links& links();
};

class SMonsterReliveHandler : public MessageHandlerOf<Com::Message::S_MONSTER_RELIVE> {
public:
    void action() override;
};

class SMonsterDeadHandler : public MessageHandlerOf<Com::Message::S_MONSTER_DEAD> {
public:
    void action() override;
    // The boss-fight report when the main player killed a boss of the boss lists.
    void UserDot_fightBoss(const Com::Message::S_MONSTER_DEAD& msg);
};

class SGetMonsterDeadTimeHandler : public MessageHandlerOf<Com::Message::S_MONSTER_DEAD_TIME> {
public:
    void action() override;
};

class SKillMonsterDropHandler : public MessageHandlerOf<Com::Message::S_KILL_MONS_DROP> {
public:
    void action() override;
};

class SFetchKillMonsRewardHandler : public MessageHandlerOf<Com::Message::S_FETCH_KILL_MONS_REWARD> {
public:
    void action() override;
};

class SRemoveDropHandler : public MessageHandlerOf<Com::Message::S_REMOVE_DROP> {
public:
    void action() override;
};

class SPlayerDeadHandler : public MessageHandlerOf<Com::Message::S_PLAYER_DEAD> {
public:
    void action() override;
};

class SPlayerRevivalHandler : public MessageHandlerOf<Com::Message::S_PLAYER_REVIVAL> {
public:
    void action() override;
    // The main player revives and the day's revival count is kept.
    void DoAction();
};

class SSomebodyRevivalHandler : public MessageHandlerOf<Com::Message::S_SOMEBODY_REVIVAL> {
public:
    void action() override;
};

class SStartGatherHandler : public MessageHandlerOf<Com::Message::S_START_GATHER> {
public:
    void action() override;
};

class SFinishGatherHandler : public MessageHandlerOf<Com::Message::S_FINISH_GATHER> {
public:
    void action() override;
};

class SPartnerDeadHandler : public MessageHandlerOf<Com::Message::S_PARTNER_DEAD> {
public:
    void action() override;
};

class SGetGatherRewardHandler : public MessageHandlerOf<Com::Message::S_START_GATHER_MONSTER> {
public:
    void action() override;
};

class SummonDeadHandler : public MessageHandlerOf<Com::Message::S_SUMMON_MONSTER_DEAD> {
public:
    void action() override;
};

class SPlayerKillHandler : public MessageHandlerOf<Com::Message::S_PLAYER_KILL> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> CombatDropHandlerEntries();

}  // namespace NetSocket::Handler
