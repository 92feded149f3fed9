#pragma once
// The game server's side of the guild temple and fund boss for the end-to-end tests and the
// demo: the temple floors (two cleared, the third with four passes, each with its first killer), the fund
// boss's opening (which spends the guild's funds and counts the week), its entry and its drop
// log. Requests stay in the stand-in's received frames.
#include <cstdint>

namespace peers {

class GameServerStandIn;

class GuildSessionBoss {
public:
    static constexpr int32_t kEnterBossOne = 3830, kEnterBossOneReply = 3831, kOpenChallenge = 3832,
                             kOpenChallengeReply = 3833, kGetDropLog = 3845, kGetDropLogReply = 3846,
                             kFloorInfo = 8145, kFloorInfoReply = 8146;
    // The demo guild's funds before an opening, and the opening's cost (common constant 2021).
    static constexpr int32_t kStartFund = 1500, kOpenCost = 1000;
    // The last temple floor the role cleared.
    static constexpr int32_t kClearedFloor = 2;

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
