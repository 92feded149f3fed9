#pragma once
// The couple instance's entry purchases on the stand-in game server. A purchase (type 1) is
// granted and answered with the couple's new count of bought entries; an ask to the mate (type 2)
// goes to the mate, who is not connected here, so it gets no answer. Requests stay recorded by the
// marriage session installed before this one.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class MarrySessionCopy {
public:
    static constexpr int32_t kInsBuy = 8952, kInsBuyReply = 8953;

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    // Install after MarrySession.
    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
