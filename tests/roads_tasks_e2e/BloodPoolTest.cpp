// The blood pool on the first chapter's map: a role that enters hurt (200 of 500 hit points) with
// a pool of 1000 asks the server to use it; the server refills the missing 300 from the pool, says
// when the pool may be used again, and the head block shows the role whole. Nothing more is asked
// while the role stays whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "roads_tasks_e2e/RoadDumps.h"

namespace bloodpool {

constexpr int32_t kHurtHp = 200, kPool = 1000, kUseBlood = 8621;

class BloodPool : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.hp = kHurtHp;
        role.bloodPool = kPool;
        peers::LoginSession::Install(game, [] { return roads::kNowMs; }, role);
        peers::WorldSession::Install(game);
        peers::FightSession::Options options;
        options.startHp = kHurtHp;
        options.bloodPool = kPool;
        fight = peers::FightSession::Install(game, options);
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_F(BloodPool, AHurtRoleIsRefilledFromItsPoolOnce) {
    std::string out, err;
    ASSERT_EQ(RunClient("blood_pool.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(e2e::Node(screens[0], "Lable_HpShow").find("\"500/500\""), std::string::npos)
        << e2e::Node(screens[0], "HeadInfo");
    EXPECT_EQ(roads::PlayerHp(screens[0]), 500) << screens[0];
    // One use asked for: answered, the role whole, nothing asked again over the next 25 seconds.
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), kUseBlood).size(), 1u) << err;
    EXPECT_EQ(fight->bloodUses, 1);
    EXPECT_EQ(fight->bloodPool, kPool - (500 - kHurtHp));
    EXPECT_EQ(fight->playerHp, 500);
}

}  // namespace bloodpool
