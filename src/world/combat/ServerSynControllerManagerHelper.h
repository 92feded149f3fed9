#pragma once
// Replays of other fighters' skill casts reported by the server, shared by the monster,
// remote-player and partner managers.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Com::Message {
class S_SYNC_RELEASE_SKILL;
}
class BaseController;

class ServerSynControllerManagerHelper {
public:
    struct Aim {
        int32_t skillId = 0;
        engine::Vector2 target{};
    };
    // The skill id and target point of a cast (grid to world), with the special monster skills
    // (midpoint of two positions, first position, a numbered stage of 6096).
    static Aim AimOf(const Com::Message::S_SYNC_RELEASE_SKILL& msg, bool isMonsterSkill);
    static void HandleSynReleaseSkill(BaseController* caster, const Com::Message::S_SYNC_RELEASE_SKILL& msg,
                                      bool isMonsterSkill);
    // A remote player more than 1 unit (squared, flat) from the server's end point of its walk
    // is put there, at its own height, before its cast is replayed.
    static void SnapToServerEnd(BaseController& caster);
    // A path the server relays (flat x, y pairs in map units): a valid mover's locomotor walks it;
    // fewer than two values move nothing. Defined with the movers (world/objects).
    static void HandleSyncMove(BaseController* mover, std::span<const int32_t> desPos);

    // Reused by every replay: valid until the next one.
    static inline std::vector<std::string> targets;
    static inline std::vector<engine::Vector3> effectTargetsPosition;
};
