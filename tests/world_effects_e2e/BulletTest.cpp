// The built game_client in the demo world: a skill whose effect is a bullet shows it flying
// from the player's hand toward the monster; on arrival the hit goes to the server as a release
// with the monster as its target, and the bullet is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int32_t kBulletSkill = 1902;

class Bullet : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        fight = peers::FightSession::Install(game);
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

// How far the demo bullet has flown in a screen, -1 without one.
float Travelled(const std::string& screen) {
    static const std::regex re("- bullet demo_bullet\\(Clone\\) at [-0-9.]+,[-0-9.]+ travelled ([0-9.]+)");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stof(m[1]) : -1.0f;
}

TEST_F(Bullet, FliesToTheMonsterAndItsHitIsReleasedOnTheMonster) {
    std::string out, err;
    ASSERT_EQ(RunClient("bullet.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const float early = Travelled(screens[0]), later = Travelled(screens[1]);
    EXPECT_GE(early, 0.0f) << "the bullet is out\n" << screens[0] << err;
    EXPECT_GT(later, early) << "and flying\n" << screens[1];
    EXPECT_LT(later, 4.0f) << "short of the monster four units away\n" << screens[1];
    EXPECT_EQ(Travelled(screens[2]), -1.0f) << "landed\n" << screens[2];
    const bool hit = std::any_of(fight->releases.begin(), fight->releases.end(), [](const auto& r) {
        return r.skillId == kBulletSkill &&
               std::find(r.targets.begin(), r.targets.end(), peers::WorldSession::kMonster.fighterId) != r.targets.end();
    });
    EXPECT_TRUE(hit) << err;
}

}  // namespace
