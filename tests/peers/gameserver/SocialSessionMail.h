#pragma once
// The game server's side of mail, flowers and the drifting bottle for the end-to-end tests and the
// demo. The player's first position report is the cue for a new-mail notice; the inbox then goes
// out in pages of two (three demo mails: 1 sent three days before the server's clock, 2 an hour
// before with a bound item, 500 gold and 300 of kind 2 attached, 3 two days before). Reading or
// receiving answers with the inbox update (8308); what a received mail carries moves into the
// role's bag and money first (BagSession); deleting finished mails answers with the delete
// result (8306). A gift of flowers comes back as the gift notice; opening the bottle as its
// rewards.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace peers {

class GameServerStandIn;

class SocialSessionMail {
public:
    using ServerClock = std::function<int64_t()>;

    static constexpr int32_t kReadMail = 8301, kGetPage = 8302, kPageReply = 8303, kReceive = 8304, kDelete = 8305,
                             kDeleteReply = 8306, kNewMail = 8307, kInboxUpdate = 8308, kGiveFlowers = 8931,
                             kGiveFlowersReply = 8932, kOpenFloater = 3552, kOpenFloaterReply = 3553;
    static constexpr int32_t kPageSize = 2;

    struct Mail {
        int32_t id;
        const char* sender;
        const char* theme;
        const char* content;
        const char* attachment;
        int32_t state;
        int64_t agoSeconds;
    };
    static constexpr Mail kInbox[] = {
        {1, "系统", "欢迎来到大陆", "欢迎你的到来", "", 1, 3 * 86400},
        {2, "系统", "升级奖励", "恭喜升级", "6,260301,5,1;1,500;2,300", 0, 3600},
        {3, "公会", "公会通知", "今晚公会活动", "", 0, 2 * 86400},
    };

    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
