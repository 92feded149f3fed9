// The built game_client in the demo world: a skill effect whose strike waits and then casts onto
// the ground under it; the hit is released on the monster in the strike's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

// Runs the client through a scripted ground skill and checks both sides of it: the strike's state
// in the printed screens and the hit in the server's fight record. The sessions are installed on
// the game server before the client starts, and the record is read after it has exited.
constexpr int32_t kGroundSkill = 1904;

class GroundStrike : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        fight = peers::FightSession::Install(game);
    }
    bool Released() const {
        // Skill and monster must match in the same release; the monster may be one of several
        // targets.
        return std::any_of(fight->releases.begin(), fight->releases.end(), [](const auto& r) {
            return r.skillId == kGroundSkill && std::find(r.targets.begin(), r.targets.end(),
                                                          peers::WorldSession::kMonster.fighterId) != r.targets.end();
        });
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_F(GroundStrike, WaitsThenHitsTheGroundAndReleasesOnTheMonster) {
    std::string out, err;
    ASSERT_EQ(RunClient("ground_hit.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    // The checks below index three screens, so a shorter run has to stop here.
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(screens[0].find("ground strike waiting"), std::string::npos) << "laid and waiting\n" << screens[0] << err;
    EXPECT_EQ(screens[0].find("ground strike hit"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("ground strike hit"), std::string::npos) << "struck the ground\n" << screens[1] << err;
    // The shorter text matches both the waiting and the hit state, so neither may remain.
    EXPECT_EQ(screens[2].find("ground strike"), std::string::npos) << "the effect is over\n" << screens[2];
    EXPECT_TRUE(Released()) << err;
}

}  // namespace
