#pragma once
// The game server's side of a monster that casts a skill with a warning: on top of MapSession,
// the map's surroundings hold one monster near the spawn point of map 1; the main player's
// first walk makes it cast its ground skill at the spawn point (the skill shows a warning area
// on the ground and makes the monster call out). It records the casts it sent.
#include <cstdint>
#include <memory>

namespace peers {

class GameServerStandIn;

class MonsterCastSession {
public:
    static constexpr const char* kMonster = "m_3101";
    static constexpr int32_t kScenePoint = 1001, kMonsterId = 1001, kPosX = 1100, kPosY = 1000;
    // A monster skill of the demo's show-warning list: a circle of 3 world units for 1.5 s.
    static constexpr int32_t kWarningSkill = 90002;
    static constexpr int32_t kTargetX = 1000, kTargetY = 1000;

    struct Record {
        int32_t casts = 0;
    };
    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
