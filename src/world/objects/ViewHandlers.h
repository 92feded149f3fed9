#pragma once
// Handlers of the view and movement messages: who is around the main player, who comes and
// goes, walks and placements, jumps, sleep, mounts and the looks of other players.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/math/Vector2.h"
#include "net/IMessageHandler.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"

struct RemotePlayerInfo;

namespace NetSocket::Handler {

class SSynAroundDataHandler : public MessageHandlerOf<Com::Message::S_SYN_AROUND_DATA> {
public:
    static constexpr int32_t kArenaMonsterID = 50000;
    void action() override;
    // The whole processing of the message (dropped while the map changes).
    void BaseAction();
    // One monster of template 50000 with a look above level 0: a simple PvP opponent.
    bool CheckSimplePvp();
    // The opponent's monster record comes into view as the player it copies.
    void ProcessSimplePvpMonsters();
    // The players of the message come into view (the main player excepted).
    void ProcessPlayers();
    // Each kind's records go to its manager, in list order.
    void ProcessMonsters();
    void ProcessPartners();
    void ProcessSummonMonsters();
    void ProcessSceneBuffs();
    // A remote-player record built from a monster that copies a player; none without its
    // scene-monster or monster row.
    static std::shared_ptr<RemotePlayerInfo> TransformMsg(const Com::Message::MonsterDataMsg& msg, int32_t index);
    // The arena opponent's fighter id, sent when the player gives the fight up (the PvP data;
    // set at start-up).
    static inline std::function<void(const std::string& fighterId)> OtherFithtId;
    // The hit points over the team mates in view are shown again (the head-text manager, when
    // there is one; set at start-up).
    static inline std::function<void()> TeamListHpShow;
};

class SSomeBodyEnterView : public MessageHandlerOf<Com::Message::S_SOME_BODY_ENTER_VIEW> {
public:
    void action() override;
};

class SSomeBodyLeaveView : public MessageHandlerOf<Com::Message::S_SOME_BODY_LEAVE_VIEM> {
public:
    void action() override;
};

class SRemoveAroundDataHandler : public MessageHandlerOf<Com::Message::S_REMOVE_AROUND_DATA> {
public:
    void action() override;
};

class SSynPath : public MessageHandlerOf<Com::Message::S_SYN_PATH> {
public:
    void action() override;
    // The whole points of a path: a trailing odd value is left out (logged).
    static std::span<const int32_t> WholePoints(const Com::Message::S_SYN_PATH& msg);
    // A walked path (move type 0) and the forced moves and placement (the other types).
    void DoType0();
    void DoTypeElse();
    // A delayed hit move (type 2, target in world units) waits for the attacker's hit: the
    // combat subsystem's queue (set at start-up).
    using DelayedHitMove = std::function<void(const std::string& fighterId, const std::string& atkFighterId,
                                              engine::Vector2 target)>;
    inline static DelayedHitMove delayedHitMove;
};

class SSetMonsterPositon : public MessageHandlerOf<Com::Message::S_SET_MONSTER_POSITION> {
public:
    void action() override;
};

class SStartJump : public MessageHandlerOf<Com::Message::S_JUMP_BEGIN> {
public:
    void action() override;
};

class SEndJump : public MessageHandlerOf<Com::Message::S_JUMP_END> {
public:
    void action() override;
};

class SSleepHnadler : public MessageHandlerOf<Com::Message::S_SYN_SLEEPING> {
public:
    void action() override;
};

class SMountOperationHandler : public MessageHandlerOf<Com::Message::S_MOUNT_OPERATION> {
public:
    void action() override;
};

class SSynPlayerStyle : public MessageHandlerOf<Com::Message::S_SYN_PLAYER_STYLE> {
public:
    static constexpr int32_t kTitleKind = 3;
    void action() override;
};

}  // namespace NetSocket::Handler
