#pragma once
// The game server's side of the guild shops for the end-to-end tests and the demo: the boss
// shop's stock and the guild's shop points, the day's exchange counts of the contribution (1),
// boss (9) and interception (10) shops, exchanges within an item's daily limit and stock, and
// the paid refreshes of the two guild shops. A refused exchange gets no reply, as the real
// server tells only of success; requests stay in the stand-in's received frames.
#include <cstdint>

namespace peers {

class GameServerStandIn;

class GuildSessionShop {
public:
    static constexpr int32_t kExchangeLog = 8201, kExchangeLogReply = 8202, kExchange = 8260, kExchangeReply = 8261,
                             kShopPoint = 8282, kShopPointReply = 8283, kResetContribution = 8286,
                             kResetContributionReply = 8287, kResetJieBiao = 8288, kResetJieBiaoReply = 8289;

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
