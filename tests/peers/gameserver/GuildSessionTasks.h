#pragma once
// The game server's side of the guild tasks for the end-to-end tests and the demo: the role's
// dealt tasks (two open, one finished 4-star task not yet shared) and one task another member
// shared. Accepting a task starts it and at once reports its goal reached; claiming finishes it
// and counts it; a re-deal deals the open tasks anew; sharing marks the finished task shared.
// The requests themselves stay in the stand-in's received frames. Install() after the guild's
// membership answers (it replaces their silent task list).
#include <cstdint>

namespace peers {

class GameServerStandIn;

class GuildSessionTasks {
public:
    static constexpr int32_t kShare = 8147, kShareReply = 8148, kGetList = 8151, kAccept = 8152, kSubmit = 8153,
                             kSynTasks = 8154, kSynState = 8155, kListReply = 8156, kRefresh = 8157,
                             kSubmitReply = 8199;
    // The first dealt task: guild task 9001, three stars, five to do.
    static constexpr int32_t kFirstTask = 501, kFirstGuildTask = 9001, kTarget = 5;

    static void Install(GameServerStandIn& server);
};

}  // namespace peers
