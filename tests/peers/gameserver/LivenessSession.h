#pragma once
// The game server's side of the liveness boxes and targets and of the daily charge for the
// end-to-end tests and the demo (the liveness rows of assets/config): after the map entry the
// daily charge's properties (231 to 234: today's tier, the week tier, the pay days and the taken
// flags); a box claim (9903) answered with the box claimed, a target claim (9905) with the target
// claimed, a daily-charge claim (9911) echoed as granted. Every request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct LivenessSession {
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004;
    static constexpr int32_t kActiveReceive = 9903, kActiveReceiveReply = 9904, kActiveRewardBox = 9905,
                             kActiveRewardBoxReply = 9906, kDayPayReward = 9911, kDayPayRewardReply = 9912;
    // The daily charge: tier rows of the role's level, pay days, nothing taken yet.
    static constexpr int32_t kDailyLevel = 1, kWeekLevel = 1, kPayDays = 3;
    // A claimed box or target.
    static constexpr int32_t kClaimed = 2;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
