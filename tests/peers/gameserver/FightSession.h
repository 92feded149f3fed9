#pragma once
// The game server's side of a fight in the demo world, on top of WorldSession (its monster
// in view after map entry): every skill release request is answered with the skill's result
// (damage and the hit points left of each target, the monster's when no target is named; the
// monsters are the world session's, the one named or else the first alive on the player's map),
// then the monster strikes back at the player with its own skill, whose damage the client
// shows half a second later by its delay table; the blow that takes the monster's last hit
// points is followed by its death (and no strike back) and the kill's experience, with the
// level-ups it completes (the demo level table's experience); the strike back that takes the
// player's last hit points (or, on request, a given one) kills it with the server's death notice,
// a dead player's releases are answered by nothing, and a revival request revives it with full
// hit points (on the spot: where it last stood; else at the spawn point of the map it is on); on
// request one release heals the player instead of the strike back. Each level gained raises the
// maximum hit points by kHpPerLevel (S_SYN_FIGHTER_PROPERTY key 1; the hit points stay), to which
// a revival restores them; a use of the blood pool (C_USE_BLOOD) refills the missing hit points from
// the pool as far as it holds (the hit points, then the pool left as property 31) and is
// answered with the second it may be used again (S_USE_BLOOD). It
// records the requests it receives. Install() after WorldSession: it follows the position reports.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "peers/gameserver/BagSession.h"

namespace peers {

class GameServerStandIn;

class FightSession {
public:
    static constexpr int32_t kMonsterSkill = 90001;  // delayed by 0.5 s in the demo's delay table
    static constexpr int32_t kPlayerDamage = 30, kMonsterDamage = 40, kPlayerHeal = 30;
    // The experience of a kill of the demo world's monster (DROP_EXP of row 1001 of t_base_monster).
    static constexpr int64_t kWolfExp = 2000;
    // The item a revival on the spot spends (the bag session takes it away).
    static constexpr int32_t kReviveStone = BagSession::kReviveStone;
    // What each level gained adds to the maximum hit points, and the wait after a use of the
    // blood pool.
    static constexpr int32_t kHpPerLevel = 10, kBloodCdSeconds = 20;

    struct Release {
        std::string attacker;
        int32_t skillId = 0, posType = 0, posX = 0, posY = 0;
        std::vector<std::string> targets;
    };
    struct Revival {
        int32_t type = 0, flag = 0;
        int32_t posX = 0, posY = 0;  // where the answer put the player (grid units)
    };
    // The experience the demo level table asks to complete a level (t_base_player: 50 L² + 150 L
    // for every career).
    static constexpr int64_t LevelExp(int32_t level) { return 50LL * level * level + 150LL * level; }
    struct Record {
        std::vector<Release> releases;
        std::vector<Revival> revivals;
        int32_t monsterHp = 0, playerHp = 0;
        // The player is dead (its hit points ran out) until its revival; its releases meanwhile
        // are counted and answered by nothing.
        bool playerDied = false;
        int32_t releasesWhileDead = 0;
        // Every death of the player as it went out: the scene-monster row of the killer (0: none).
        std::vector<int32_t> deaths;
        // The monster's hit points ran out: its death went out with that blow's result.
        bool monsterDied = false;
        // The role's level and experience as the server holds them, and each level reached.
        int32_t level = 0;
        int64_t exp = 0;
        std::vector<int32_t> levelUps;
        // The player's maximum hit points (the login's, raised by each level gained), the blood
        // pool left and the uses asked for (C_USE_BLOOD).
        int32_t maxHp = 0, bloodPool = 0, bloodUses = 0;
    };
    struct Options {
        int32_t playerHp = 500;   // the login session's
        int32_t monsterHp = 100;  // the world session's
        // After this many releases the monster's strike back kills the player (0: never).
        int32_t deathAfterReleases = 0;
        // After this many releases the player gets this skill buff for a minute (0: never).
        int32_t buffAfterReleases = 0;
        int32_t buffId = 0;
        // Who gets that buff (empty: the player).
        std::string buffTarget;
        // This release's result also heals the player by kPlayerHeal, and the monster strikes
        // not back (0: never).
        int32_t healAfterReleases = 0;
        // The role's level at login (the login session's) and the experience of the kill.
        int32_t roleLevel = 12;
        int64_t killExp = 6000;
        // The blood pool the role holds (the login's, LoginRoleExtras::bloodPool), and the hit
        // points it enters with (0: playerHp; the login's LoginRoleExtras::hp).
        int32_t bloodPool = 0;
        int32_t startHp = 0;
    };

    // Each revival request is answered with the revival at the map's spawn point.
    static std::shared_ptr<Record> Install(GameServerStandIn& server, Options options);
    static std::shared_ptr<Record> Install(GameServerStandIn& server) { return Install(server, Options{}); }
    // The player stands with full hit points again (another session's fight is over): the
    // fight's record says so; returns them (0: no fight session on this server).
    static int32_t Restore(GameServerStandIn& server);
};

}  // namespace peers
