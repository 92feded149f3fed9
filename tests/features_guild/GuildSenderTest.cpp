// The guild's request sender: requests that only make sense inside a guild stay home without one.
#include <gtest/gtest.h>

#include "../protocol_msgs/SentRequests.h"

#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

namespace {

// Calls on the guild sender are compared with what leaves the client: `Run` takes the call, the
// name of the expected message, or null when nothing may go out, and its payload bytes. The task
// list request depends on `PlayerManager::characterInfo`, so that test walks it through null, no
// guild, a guild and no guild again.
class GuildSender : public senders::SentRequests {
protected:
    void TearDown() override {
        // The pointer aims at the member `role`, which dies with the fixture.
        PlayerManager::characterInfo = nullptr;
        SentRequests::TearDown();
    }
    RoleInfo role;
};

TEST_F(GuildSender, TaskListGoesOnlyWhileThePlayerBelongsToAGuild) {
    const auto ask = [] { CServicesGuild::SendGuildTaskGetList(); };
    PlayerManager::characterInfo = nullptr;
    Run({"before the role data", ask, nullptr, {}});
    PlayerManager::characterInfo = &role;
    role.clanid = 0;
    Run({"without a guild", ask, nullptr, {}});
    role.clanid = 4021;
    Run({"inside guild 4021, once and empty", ask, "C_GUILD_TASK_GET_LIST", {}});
    role.clanid = 0;
    Run({"after leaving it", ask, nullptr, {}});
}

TEST_F(GuildSender, MembershipRequestsCarryWhatTheServerReads) {
    // The logo is passed before the notice but goes out after it, and the 7 of the page call is
    // not sent.
    const senders::SentCase cases[] = {
        {"a member page: the page only", [] { CServicesGuild::SendGuildGetMemberList(3, 7); }, "C_GUILD_GET_MEMBER_LIST",
         {0x08, 0x03}},
        {"a creation: name, notice, logo", [] { CServicesGuild::SendGuildCreate("AB", "L", "N"); }, "C_GUILD_CREATE",
         {0x0A, 0x02, 'A', 'B', 0x12, 0x01, 'N', 0x1A, 0x01, 'L'}},
        {"an answer goes nowhere", [] { CServicesGuild::SendAnswer(1, 2); }, nullptr, {}},
    };
    for (const auto& c : cases) Run(c);
    EXPECT_EQ(ClanData::ClanNameUp, "AB") << "kept for the success report";
}

}  // namespace
