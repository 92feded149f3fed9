#pragma once
// The game server's side of the mini-games for the end-to-end tests and the demo: the fishing
// cast answered for the player's fighter (LoginSession::kFighterId), the catch answered with its
// reward rows (1801, doubled by 1802), a miss with a miss; the fishing event's choice answered;
// the dice board of group 1 (info, purchases, throws, grade claims); the guild quiz's two
// questions placed on its clock (the first begins with the request, each lasts 25 s), its rank list, its
// answer and reward replies. A fishing event (3062) goes out on cue. Every request is recorded.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct MiniGameSession {
    using ServerClock = std::function<int64_t()>;

    static constexpr int32_t kDoFishing = 3053, kDoFishingReply = 3054, kFishEvent = 3062, kFishEventAwd = 3063,
                             kFishEventAwdReply = 3064;
    static constexpr int32_t kDragonInfo = 11080, kDragonInfoReply = 11081, kDragonStart = 11082,
                             kDragonStartReply = 11083, kDragonReward = 11084, kDragonRewardReply = 11085;
    static constexpr int32_t kQuestion = 8182, kQuestionReply = 8183, kGiveAnswer = 8184, kGiveAnswerReply = 8185,
                             kQuestionRank = 8205, kQuestionRankReply = 8206, kQuestionAwd = 8207,
                             kQuestionAwdReply = 8208;
    // The catch's reward rows; the quiz's bank ids, each question's length and the lead of the first.
    static constexpr int32_t kCatchReward = 1801, kCatchDouble = 1802;
    static constexpr int32_t kFirstQuestion = 3, kSecondQuestion = 1, kQuestionLength = 25, kQuestionLead = 0;
    // The board: group 1 level 1, on cell 1, with 3 bought throws; each throw walks 3.
    static constexpr int32_t kDragonGroup = 11, kBoughtThrows = 3, kThrow = 3;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
    // S_FISHING_EVENT of an event id.
    static void PushFishEvent(GameServerStandIn& server, int32_t eventId);
};

}  // namespace peers
