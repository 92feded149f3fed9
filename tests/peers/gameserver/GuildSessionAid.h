#pragma once
// The game server's side of the guild aid for the end-to-end tests and the demo: three open
// asks of other members (one already helped by the role), the role's own asks, and a log. An
// ask adds the item to the role's asks until the day's limit; a help raises the ask's given
// count, marks it helped and adds a log line. Requests stay in the stand-in's received frames.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class GuildSessionAid {
public:
    using ServerClock = std::function<int64_t()>;  // server time in milliseconds

    static constexpr int32_t kGetLog = 2866, kGetLogReply = 2867, kAsk = 8188, kAskReply = 8189, kHelp = 8190,
                             kHelpReply = 8191, kShowHelp = 8192, kShowHelpReply = 8193, kOwnAsks = 8194,
                             kOwnAsksReply = 8195;
    // The day's limits of the demo config (common constants 1401 and 1402).
    static constexpr int32_t kAskLimit = 3, kHelpLimit = 5;

    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
