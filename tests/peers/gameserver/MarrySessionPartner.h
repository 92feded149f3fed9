#pragma once
// The game server's side of the partners tab for the end-to-end tests and the demo. Install it
// after MarrySession. A level-up request of type 1 activates the partner (instance id 600 + config
// id, level 1, with the skills its level-1 growth row teaches: 3101 for partner 11, 3201 for 21,
// none for the others); type 2 raises it one level, or
// to the top with the auto flag, experience back to 0. A call request is answered with the asked
// status for a known instance (an unknown one gets no answer). Every request is recorded with its
// bytes, in order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class MarrySessionPartner {
public:
    static constexpr int32_t kUpLevel = 11023, kUpLevelReply = 11024, kCall = 11029, kCallReply = 11030;
    // Instance ids given on activation: this base plus the config id.
    static constexpr int32_t kInstanceBase = 600;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        // Instance id -> config id and level of the partners this session activated or raised.
        std::map<int32_t, std::pair<int32_t, int32_t>> partners;
    };

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
