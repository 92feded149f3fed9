#pragma once
// The game server's side of the guild welfare and donations for the end-to-end tests and the
// demo: today's welfare (not yet taken, 6 members took it, box 40001 reached, 40002 not), its
// take and box claims, and today's donation counts (0, 0, 1) with the role's contribution. A
// donation takes its kind's money from the role's (BagSession's record: 10000 gold, 100 bound
// diamonds or 200 diamonds), gives the row's items and raises its kind's count and the
// contribution by the demo table's amounts (1, 20, 50); a kind at its daily limit is refused
// with the counts unchanged, a role short of the money with the error notice of that money.
#include <cstdint>

namespace peers {

class GameServerStandIn;

class GuildSessionWelfare {
public:
    static constexpr int32_t kDonate = 8131, kDonateReply = 8132, kDonateInfo = 8143, kDonateInfoReply = 8144,
                             kShowWelfare = 8270, kShowWelfareReply = 8271, kGetWelfare = 8272,
                             kGetWelfareReply = 8273, kGetBox = 8274, kGetBoxReply = 8275;

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
