#pragma once
// The couple box replies of the marriage stand-in, installed after MarrySession (which keeps the
// request record; these scripts call it first). Buying a box (C_BUY_MARRY_BOX) is answered with
// S_BUY_MARRY_BOX naming the player as the buyer: the box of 2002 then runs for kBoxDays from the
// session's clock, with today's award unclaimed and one purchase award. Claims (C_GET_MARRY_BOX
// type 1 and 2) are answered with the award count 0 and the daily flag 1; an ask (type 3) goes
// to the mate and has no answer here.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class MarrySessionBox {
public:
    static constexpr int32_t kBuyBox = 8945, kBuyBoxReply = 8946, kGetBox = 8947, kGetBoxReply = 8948;
    static constexpr int32_t kBoxDays = 7;

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
