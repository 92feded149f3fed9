#pragma once
// The couple chair of the marriage stand-in: every inject (C_MARRY_CHAIR) is answered with the
// chair's new values (S_MARRY_CHAIR). The couple starts on the session's chair type at stage 1
// with no experience; each inject adds kAddExp to the chair and to the player's share of the day,
// a full stage moves to the next one, and an inject naming a later type activates it at stage 1.
// The call to the mate (C_MARRY_CHAIR_CALL) has no reply; it stays recorded by the marriage session.
// Install it right after MarrySession: it keeps that session's recording in front of its replies.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class MarrySessionChair {
public:
    static constexpr int32_t kChair = 8942, kChairReply = 8943;
    // The demo table's need of the chair's first stage and what one inject adds.
    static constexpr int32_t kNeedExp = 300, kAddExp = 10, kTopStage = 10;

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
