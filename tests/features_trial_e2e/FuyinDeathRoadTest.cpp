// The built game_client in floor 1 of the Fuyin land (entered from the boss panel) against the
// login, world, trial and fight sessions: the monster's strike back kills the player, the revival
// count-down reads its seconds in the overlay's digit pictures, and at its end the client asks to
// revive at the birth point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kFuyinServerMs = 1767225600000LL;

class FuyinDeathRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kFuyinServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::FightSession::Options options;
        options.deathAfterReleases = 1;
        fight = peers::FightSession::Install(game, options);
        peers::BagSession::Install(game, [] { return kFuyinServerMs; });
        peers::InstanceSession::Install(game, [] { return kFuyinServerMs; });
        peers::BossSession::Install(game, [] { return kFuyinServerMs; });
        peers::TrialSession::Install(game, [] { return kFuyinServerMs; });
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_F(FuyinDeathRoad, TheRevivalCountDownReadsItsSecondsAndEndsInARevivalAtTheBirthPoint) {
    std::string out, err;
    ASSERT_EQ(RunClient("fuyin_death.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // No death dialog in the Fuyin land: the count-down of 5 s with its text, its seconds in "c"
    // codes that the overlay's font draws as digits.
    const std::string overlay = Node(screens[0], "ToolCountDown");
    ASSERT_FALSE(overlay.empty()) << screens[0];
    EXPECT_TRUE(Node(screens[0], "ToolDeathTip").empty()) << screens[0];
    EXPECT_NE(Node(overlay, "Des").find("你已阵亡"), std::string::npos) << overlay;
    EXPECT_NE(Node(overlay, "Count").find("label \"c5\""), std::string::npos) << overlay;
    EXPECT_EQ(e2e::LabelReads(Node(overlay, "Count")), "5") << overlay;
    // Two seconds on it reads 3.
    const std::string later = Node(screens[1], "ToolCountDown");
    EXPECT_EQ(e2e::LabelReads(Node(later, "Count")), "3") << later;

    // At its end the overlay is gone and the client asked for the revival at the birth point.
    EXPECT_TRUE(Node(screens[2], "ToolCountDown").empty()) << screens[2];
    ASSERT_EQ(fight->revivals.size(), 1u) << err;
    EXPECT_EQ(fight->revivals[0].type, 2);
}

}  // namespace
