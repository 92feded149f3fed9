#pragma once
// The game server's side of the guild home's views and the skill tab for the end-to-end tests and
// the demo: three applications to the guild (player 1234 first), dealt with one by one; a guild
// log of three days; the guild's learned skills, each upgrade raising its skill one level up to
// its top. The requests themselves stay in the stand-in's received frames.
#include <cstdint>
#include <functional>

namespace peers {

class GameServerStandIn;

class GuildSessionPages {
public:
    static constexpr int32_t kDealApp = 8111, kDealAppReply = 8112, kGetAppList = 8113, kGetAppListReply = 8114,
                             kLog = 8137, kLogReply = 8138, kSkill = 8139, kSkillReply = 8140, kSkillUplevel = 8141,
                             kSkillUplevelReply = 8142;
    // The first applicant, and the top level of every stand-in skill.
    static constexpr int32_t kFirstApplicant = 1234, kTopSkillLevel = 3;

    // clock: the server's time in milliseconds (the log's days count back from it).
    using ServerClock = std::function<int64_t()>;
    static void Install(GameServerStandIn& server, ServerClock clock);
};

}  // namespace peers
