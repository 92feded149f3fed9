// The guild's request sender: requests that only make sense inside a guild stay home without one.
#include <gtest/gtest.h>

#include "../protocol_msgs/SentRequests.h"

#include "features/guild/CServicesGuild.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

namespace {

class GuildSender : public senders::SentRequests {
protected:
    void TearDown() override {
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

}  // namespace
