// The built game_client in the demo world: a skill whose effect is a bullet (or a homing
// projectile) shows it flying from the player's hand toward the monster; on arrival the hit goes
// to the server as a release with the monster as its target, and the effect is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// Where the demo homing projectile is in a screen (its x), or none.
std::optional<float> HomingX(const std::string& screen) {
    static const std::regex re("- projectile demo_homing\\(Clone\\) at ([-0-9.]+),[-0-9.]+");
    std::smatch m;
    if (!std::regex_search(screen, m, re)) return std::nullopt;
    return std::stof(m[1]);
}

// The homing projectile of skill 1903 starts at the player's hand, flies on toward the monster
// (four units along x) and is gone on arrival, where its hit is released on the monster.
TEST_F(Bullet, AHomingProjectileFliesToTheMonster) {
    std::string out, err;
    ASSERT_EQ(RunClient("homing.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const auto early = HomingX(screens[0]), later = HomingX(screens[1]);
    ASSERT_TRUE(early && later) << screens[0] << screens[1] << err;
    EXPECT_GT(*later, *early) << "closer to the monster";
    EXPECT_LT(*later, 44.0f) << "short of it";
    EXPECT_FALSE(HomingX(screens[2])) << "arrived\n" << screens[2];
    const bool hit = std::any_of(fight->releases.begin(), fight->releases.end(), [](const auto& r) {
        return r.skillId == 1903 &&
               std::find(r.targets.begin(), r.targets.end(), peers::WorldSession::kMonster.fighterId) != r.targets.end();
    });
    EXPECT_TRUE(hit) << err;
}

// Where the demo ballistic stone is in a screen (its x and height), or none.
std::optional<std::pair<float, float>> StoneAt(const std::string& screen) {
    static const std::regex re("- projectile demo_ballistic\\(Clone\\) at ([-0-9.]+),[-0-9.]+ height ([-0-9.]+)");
    std::smatch m;
    if (!std::regex_search(screen, m, re)) return std::nullopt;
    return std::make_pair(std::stof(m[1]), std::stof(m[2]));
}

// The ballistic stone of skill 1907 leaves the player's hand rising, flies on toward the monster
// (four units along x) in its arc and is gone once it has landed, where its hit is released on
// the monster.
TEST_F(Bullet, ABallisticStoneArcsToTheMonster) {
    std::string out, err;
    ASSERT_EQ(RunClient("ballistic.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const auto early = StoneAt(screens[0]), later = StoneAt(screens[1]);
    ASSERT_TRUE(early && later) << screens[0] << screens[1] << err;
    EXPECT_GT(later->first, early->first) << "closer to the monster";
    EXPECT_LT(later->first, 44.0f) << "short of it";
    EXPECT_GT(later->second, early->second + 1.0f) << "rising on its arc";
    EXPECT_FALSE(StoneAt(screens[2])) << "landed\n" << screens[2];
    const bool hit = std::any_of(fight->releases.begin(), fight->releases.end(), [](const auto& r) {
        return r.skillId == 1907 &&
               std::find(r.targets.begin(), r.targets.end(), peers::WorldSession::kMonster.fighterId) != r.targets.end();
    });
    EXPECT_TRUE(hit) << err;
}

}  // namespace
