#pragma once
// The game server's side of the welfare hall and the login gift for the end-to-end tests and the
// demo: the sign-in state (days 1 and 2 signed, day 1's reward taken, the last sign a day before
// the server's clock at start, then the moment of the latest sign), a sign, a make-up sign and
// the claims; the online time (599 s, nothing taken) and its gifts; the retrieval list (two
// instances with runs left); the login rewards (login day 2, the first gift 101 taken) and their
// claims, answered with the taken list holding the new id; the offline settings and the daily
// ticket. Every request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "peers/gameserver/StandInClock.h"

namespace peers {

class GameServerStandIn;

struct WelfareSession {
    static constexpr int32_t kOfflineInfo = 3566, kOfflineInfoReply = 3567, kOnlineReward = 8414,
                             kOnlineRewardReply = 8415, kOnlineState = 8416, kOnlineStateReply = 8417,
                             kSignInfo = 9501, kSignInfoReply = 9502, kSign = 9503, kSignReply = 9504,
                             kReplenish = 9505, kReplenishReply = 9506, kSignReceive = 9507,
                             kSignReceiveReply = 9508, kResourceInfo = 9705, kResourceInfoReply = 9706,
                             kDailyTicket = 9909, kDailyTicketReply = 9910, kLoginAwarded = 11501,
                             kLoginAwardedReply = 11502, kLoginRewardById = 11503, kLoginRewardByIdReply = 11504,
                             kJiaoHua = 3562, kJiaoHuaReply = 3563, kResourceGetback = 9701,
                             kResourceGetbackReply = 9702, kActCode = 10001, kActCodeReply = 10002,
                             kRichest = 3082, kRichestReply = 3083, kFcLevel = 8410, kFcLevelReply = 8411;
    static constexpr int32_t kLoginDay = 2, kFirstTaken = 101, kOnlineSeconds = 599, kOfflineReportSeconds = 3600;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // clock: the server's clock (the stand-in's own when none is given).
    static std::shared_ptr<Record> Install(GameServerStandIn& server, SessionClock clock = {});
};

}  // namespace peers
