#pragma once
// The game server's side of rankings, achievements and photo frames for the end-to-end tests and
// the demo: every ranking request gets a page of three rows (rank num 3, the player at rank 2
// with value 12345; the requested page and career echoed); the achievement list holds 1001 at
// 10/10 unclaimed and 1002 claimed, a claim succeeds; the photo frames owned are {2} with 2 worn
// last, a choice is echoed. Every request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct RankSession {
    static constexpr int32_t kRankNum = 3, kPlayerRank = 2, kRankValue = 12345;
    static constexpr int32_t kGetAchievement = 4418, kClaimAchievement = 4420, kAskPhoto = 3102, kChoosePhoto = 3104;
    static constexpr int32_t kOpenAchievement = 1001, kClaimedAchievement = 1002, kPhotoFrame = 2;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
        std::vector<Request> Of(int32_t id);
    };

    // Every ranking holds rankNum places, answered twenty a page as the page asked.
    static constexpr int32_t kPageRows = 20;
    static std::shared_ptr<Record> Install(GameServerStandIn& server, int32_t rankNum = kRankNum);
};

}  // namespace peers
