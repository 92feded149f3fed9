#pragma once
// The game server's side of the guild freight for the end-to-end tests and the demo: eight
// freight tasks for the role (all open), answered to both freight queries; a submit completes
// its task, a help request marks it asking, submit-all ends the day's freight. The requests
// themselves stay in the stand-in's received frames.
#include <cstdint>

namespace peers {

class GameServerStandIn;

class GuildSessionFreight {
public:
    static constexpr int32_t kSelect = 8168, kSelectReply = 8169, kSubmitOne = 8170, kSubmitOneReply = 8171,
                             kGetSelect = 8172, kGetSelectReply = 8173, kWantHelp = 8174, kWantHelpReply = 8175,
                             kSubmitAll = 8176, kSubmitAllReply = 8177;
    static constexpr int32_t kTaskCount = 8;
    // The whole-freight reward row of assets/config, also each task's reward.
    static constexpr int32_t kAwardId = 1008;

    struct Options {
        int32_t helpCount = 0;  // the role's helps of others so far today
    };
    static void Install(GameServerStandIn& server);
    static void Install(GameServerStandIn& server, Options options);
};

}  // namespace peers
