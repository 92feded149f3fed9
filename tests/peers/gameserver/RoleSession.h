#pragma once
// The game server's side of the role for the end-to-end tests and the demo: the title list
// (title 7, which the login data lists as worn, ends a few seconds after the list is sent),
// then a burst of role syncs (money, a level-up but for a role created in the session, combat
// power, a numbered property); the title removal (the first request of a title is only
// recorded, the second answered); the player-info answer (a player the relation records know
// as they tell of it: level, combat power) and the look answer; the rename answer; the
// title page's answers (a put-on succeeds while a slot is free, a put-down always, a bought slot
// adds one up to seven); the transfer answers; the attribute-point assignment (reset, assign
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
    // Its level when the relation records do not know it (else theirs).
    static constexpr int32_t kOtherLevel = 20;
    // Its hit points, all of them, when the relation records give none.
    static constexpr int32_t kOtherMaxHp = 900;

    // --- title page (roletitle2) ---
    // Owned titles beside title 7, none worn, without end: id and seconds since gained. The title
    // page lists them newest first: 403, 401, 402, 7, 301.
    struct OwnedTitle {
        int32_t id;
        int32_t gainedAgo;
    };
    static constexpr OwnedTitle kOwnedTitles[] = {{301, 7200}, {401, 600}, {402, 1800}, {403, 60}};
    static constexpr int32_t kTitle7GainedAgo = 3600;
    // The most slots a role may open.
    static constexpr int32_t kMaxTitleSlots = 7;

    // rolepage: the attribute points the server grants (the login data's when the test gives
    // them there); the assignment and the plan are held here and answered to every 3055.
    static constexpr int32_t kAttributePoints = 10;

    static void Install(GameServerStandIn& server, ServerClock clock);
    // The title page's answers alone (Install sets them too).
    static void InstallTitlePage(GameServerStandIn& server);

    // ---- rolejob: the job change answers ----
    // C_CHECK_TRANSFER_FLAG is answered with transferFlag (1: the transfer is allowed now);
    // C_TRANSFER_FIRST with level 1 in the asked career; C_TRANSFER_LEVEL with the next level
    // in the career of the first transfer.
    struct JobOptions {
        int32_t transferFlag = 1;
    };

    static void Install(GameServerStandIn& server, ServerClock clock, JobOptions job);
};

}  // namespace peers
