#pragma once
// The game server's side of the instances for the end-to-end tests and the demo (the instance
// rows of assets/config): the instance data (10101 cleared at 3 stars, type 1 entered once), a
// sweep's runs (drops 1006, 1001, 1006; 1200 experience and 300 gold each) followed by the new
// count, a bought entry; every request recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct InstanceSession {
    static constexpr int32_t kReqInstanceData = 3201, kBuyInsTimes = 3220, kInstanceSweep = 3225;
    static constexpr int32_t kClearedInstance = 10101, kClearedStars = 3, kType = 1, kTimes = 3;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        // The entries of type 1 used and bought so far.
        int32_t used = 1, bought = 0;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
