#pragma once
// The game server's side of the role for the end-to-end tests and the demo: the title list
// (title 7, which the login data lists as worn, ends a few seconds after the list is sent),
// then a burst of role syncs (money, a level-up, combat power, a numbered property); the
// title removal (the first request of a title is only recorded, the second answered); the
// player-info and look answers; the rename answer; the attribute-point assignment (reset, assign
// within the granted points, switch plan). Install() after LoginSession.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class RoleSession {
public:
    // Milliseconds since the epoch, the same clock as the heartbeat replies.
    using ServerClock = std::function<int64_t()>;

    static constexpr int32_t kTitleId = 7;
    // Seconds after the title list at which title 7 ends.
    static constexpr int32_t kTitleEndsIn = 6;
    static constexpr int32_t kTitleSlots = 2;
    // The burst after the title list.
    static constexpr int64_t kMoney = 8888;
    static constexpr int32_t kLevel = 13;
    static constexpr int32_t kPower = 1200;
    static constexpr int32_t kWingEnergy = 30;
    // The player that the info answers describe (the one asked about).
    static constexpr const char* kOtherName = "路人甲";

    // rolepage: the attribute points the server grants (the login data's when the test gives
    // them there); the assignment and the plan are held here and answered to every 3055.
    static constexpr int32_t kAttributePoints = 10;

    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
