#pragma once
// The game server's side of the couple lock for the end-to-end tests and the demo. The role starts
// unactivated (stage 0, level 0, as the login record gives it). Every C_MARRY_UP is answered with
// S_MARRY_UP carrying the new values, the role's id and the request's use type: activation (type 1)
// gives stage 1 level 1 with no experience; an upgrade (type 2) adds kExpPerUp, moving to the next
// level once a level is full while the stage has levels left (kLevelsPerStage); a grade (type 3)
// moves to level 1 of the next stage. Install it after MarrySession: the request stays recorded
// there.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class MarrySessionLock {
public:
    static constexpr int32_t kUp = 8911, kUpReply = 8941;
    static constexpr int32_t kExpPerUp = 10, kNeedExp = 20, kLevelsPerStage = 3;

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
