// The built game_client with a level-50 role at transfer level 4 of career 11 against the login,
// world and bag sessions: the bag's transfer tab shows the next transfer's rewards, one item in
// each of the page's reward slots as the transfer row lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TransferSession.h"
#include "peers/gameserver/WorldSession.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace job_rewards {

using e2e::Node;

class JobRewardsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::TransferSession::DemoRole(role);
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_F(JobRewardsRoad, TheNextTransfersRewardsFillTheRewardSlots) {
    std::string out, err;
    ASSERT_EQ(RunClient("job_rewards.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    // Transfer 5 (剑帝) gives four items, one in each of the page's four reward slots.
    const std::string page = Node(screens[0], "ChangeJobPage");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_NE(Node(Node(page, "RightJob"), "Name").find("剑帝"), std::string::npos) << page;
    const std::string slots = Node(page, "CanGet");
    const struct {
        const char* slot;
        const char* icon;
    } cases[] = {{"Item0", "icon_1006"}, {"Item1", "icon_1007"}, {"Item2", "icon_1002"}, {"Item3", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string cell = Node(slots, c.slot);
        ASSERT_FALSE(cell.empty()) << slots;
        if (c.icon) EXPECT_NE(cell.find(c.icon), std::string::npos) << cell;
    }
    EXPECT_EQ(err.find("reward items for"), std::string::npos) << err;
}

}  // namespace job_rewards
