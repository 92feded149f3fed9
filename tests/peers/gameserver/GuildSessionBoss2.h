#pragma once
// The game server's side of the guild's ancient bosses and the boss shop's purchase log for the
// end-to-end tests and the demo: three bosses (the second one killed), a revive that brings a
// killed boss back at full hit points, and twelve log entries. Requests stay in the stand-in's
// received frames.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class GuildSessionBoss2 {
public:
    using ServerClock = std::function<int64_t()>;  // server time in milliseconds

    static constexpr int32_t kRevive = 3839, kReviveReply = 3840, kBossInfo = 3842, kBossInfoReply = 3843,
                             kShopLog = 8284, kShopLogReply = 8285;

    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
