#pragma once
// The game server's side of the new-server activities for the end-to-end tests (the demo rows
// of t_base_open_activity): the level times (level 1 an hour ago), the activity records (the
// spending target of 10 not reached, 30 claimable, 50 claimed; the strength target claimable),
// the ranking of type 100 with its first-placed player, claims of claimable rows (a record
// claimed again, or one not reached, is refused: no reply) and gift claims. Every request is
// recorded with its bytes. Ids of other requests are left to the answers installed before.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct NewServerSession {
    static constexpr int32_t kGetOpenActData = 4401, kReceiveReward = 4405, kGetRankData = 4409,
                             kReceiveGift = 4424, kGetUpLevel = 8870, kGetPayRank = 4372;
    static constexpr int32_t kFirstLevel = 40;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, std::function<int64_t()> nowMs);
    // The server's opening moment that makes nowMs fall on its day-th day (day 1: the day it
    // opened; the client counts whole days since the opening, rounded up): an hour into that day.
    static int64_t OpenDateMs(int64_t nowMs, int32_t day) {
        constexpr int64_t kDayMs = 24LL * 3600 * 1000, kHourMs = 3600LL * 1000;
        return nowMs - int64_t(day - 1) * kDayMs - kHourMs;
    }
};

}  // namespace peers
