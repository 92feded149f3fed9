/*
 * Binds every guild battle, fief and boss message listed here to a handler class of its own. Each
 * class derives from MessageHandlerOf, instantiated with its protobuf message, and overrides
 * action(), so the message type is settled at compile time and the classes add no fields.
 * GuildBattleHandlerEntries() hands out the table that ties ids to these classes as a span, which
 * is only a pointer and a length: it owns nothing, so the rows behind it must outlive whoever
 * holds it.
 */
#pragma once
// Server-message handlers of guild battles, fiefs and bosses: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/guild_battle.pb.h"

namespace NetSocket::Handler {

class SReqGuildBattleDataHandler : public MessageHandlerOf<Com::Message::S_REQ_GUILD_BATTLE_DATA> {
public:
    // The override keyword makes the build fail if the base's action() changes its signature,
    // instead of leaving a method that nobody calls.
    void action() override;
};

// The class spells it Guid while the message spells it GUILD, so a text search for one misses the
// other.
class SEnterGuidBattleHandler : public MessageHandlerOf<Com::Message::S_ENTER_GUILD_BATTLE> {
public:
    void action() override;
};

class SGuildBattleDoorOpenHandler : public MessageHandlerOf<Com::Message::S_GUILD_BATTLE_DOOR_OPEN> {
public:
    void action() override;
};

class SReceiveGuildBattleRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_GUILD_BATTLE_REWARD> {
public:
    void action() override;
};

class SSignGuildFiefHandler : public MessageHandlerOf<Com::Message::S_SIGN_GUILD_FIEF> {
public:
    void action() override;
};

class SGetGuildFiefRankHandler : public MessageHandlerOf<Com::Message::S_GET_GUILD_FIEF_RANK> {
public:
    void action() override;
};

// The message name runs GUILDFIEF together, unlike S_SIGN_GUILD_FIEF.
class SEnterGuildFiefHandler : public MessageHandlerOf<Com::Message::S_ENTER_GUILDFIEF> {
public:
    void action() override;
};

class SFreshGuildFiefRewardHandler : public MessageHandlerOf<Com::Message::S_FRESH_GUILD_FIEF_REWARD> {
public:
    void action() override;
};

class SSynGuildTotalContributionHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_TOTAL_CONTRIBUTION> {
public:
    void action() override;
};

class SSynGuildProtectGoddessStateHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_PROTECT_GODDESS_STATE> {
public:
    void action() override;
};

class SEnterGuildBossOneHandler : public MessageHandlerOf<Com::Message::S_ENTER_GUILD_BOSS_ONE> {
public:
    void action() override;
};

// The message name mentions no boss; the template argument makes the pairing, not the class name.
class SOpenChallengeBossOneHandler : public MessageHandlerOf<Com::Message::S_OPEN_CHALLENGE> {
public:
    void action() override;
};

class SSynGuildFundHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_FUND> {
public:
    void action() override;
};

class SSynGuildBossKillNumHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_BOSS_KILL_NUM> {
public:
    void action() override;
};

class SSynGuildBossStateHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_BOSS_STATE> {
public:
    void action() override;
};

class SEnterGuildBossTwoHandler : public MessageHandlerOf<Com::Message::S_ENTER_GUILD_BOSS_TWO> {
public:
    void action() override;
};

class SReliveMonsterHandler : public MessageHandlerOf<Com::Message::S_RELIVE_MONSTER> {
public:
    void action() override;
};

class SSynGuildBossHpHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_BOSS_HP> {
public:
    void action() override;
};

class SGetGuildBossInfoHandler : public MessageHandlerOf<Com::Message::S_GET_GUILD_BOSS_INFO> {
public:
    void action() override;
};

class SGetGuildDropLogHandler : public MessageHandlerOf<Com::Message::S_GET_GUILD_DROP_LOG> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> GuildBattleHandlerEntries();

}  // namespace NetSocket::Handler
