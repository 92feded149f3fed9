// The real client with the camera data the preload brings from the database bundle: a skill that
// names a camera shake, a camera curve and a skill time curve shakes and moves the main camera
// when cast, and its hit shakes it again; a level-up from the server in the map shakes the camera
// with its glow. Neither plays without the shakes and curves in the database.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/role.pb.h"

namespace {

constexpr int32_t kQuakeSkill = 1906;

// Shakes running in a screen (0 without the line).
int Shakes(const std::string& screen) {
    static const std::regex re("camera shake ([0-9]+) in progress");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stoi(m[1]) : 0;
}

// The camera rig's state number in a screen (-1 without the line).
int CameraState(const std::string& screen) {
    static const std::regex re("camera state ([0-9]+) distance");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stoi(m[1]) : -1;
}

class CameraDataRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(CameraDataRoad, ASkillShakesAndMovesTheCameraAndItsHitShakesItAgain) {
    peers::WorldSession::Install(game);
    auto fight = peers::FightSession::Install(game);
    std::string out, err;
    ASSERT_EQ(RunClient("camera_quake.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    EXPECT_EQ(Shakes(screens[0]), 0) << "before the cast\n" << screens[0];
    ASSERT_GE(CameraState(screens[0]), 0) << screens[0];
    EXPECT_NE(CameraState(screens[0]), 5) << screens[0];
    // Cast: the skill's shake runs and the rig follows the skill's camera curve (state 5).
    EXPECT_GE(Shakes(screens[1]), 1) << screens[1] << err;
    EXPECT_EQ(CameraState(screens[1]), 5) << screens[1];
    // The hit on the monster and the skill shake's second part add theirs.
    EXPECT_GE(Shakes(screens[2]), 2) << screens[2];
    // All over three seconds later; the rig follows the player again.
    EXPECT_EQ(Shakes(screens[3]), 0) << screens[3];
    EXPECT_EQ(CameraState(screens[3]), 1) << screens[3];
    bool hit = false;
    for (const auto& r : fight->releases) hit = hit || r.skillId == kQuakeSkill;
    EXPECT_TRUE(hit) << err;
    EXPECT_EQ(err.find("shake index is not find"), std::string::npos) << err;
}

TEST_F(CameraDataRoad, ALevelUpShakesTheCameraWithItsGlow) {
    peers::WorldSession::Install(game);
    peers::FightSession::Install(game);
    // The first cast's result in the map brings the role a level (the role sync of level 2).
    constexpr int32_t kReleaseSkill = 3002, kSynProperty = 4002, kKeyLevel = 21;
    auto release = game.ScriptOf(kReleaseSkill);
    auto levelled = std::make_shared<bool>(false);
    game.OnFrame(kReleaseSkill, [release, levelled](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
        if (release) release(s, f);
        if (*levelled) return;
        *levelled = true;
        Com::Message::S_SYN_PROPERTY property;
        auto* level = property.add_mapmsg();
        level->set_key(kKeyLevel);
        level->set_intvalue(2);
        s.SendMessage(kSynProperty, property);
    });
    std::string out, err;
    ASSERT_EQ(RunClient("levelup_shake.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("camera effect level-up"), std::string::npos) << screens[0];
    EXPECT_EQ(Shakes(screens[0]), 1) << "the level-up shake\n" << screens[0] << err;
    EXPECT_EQ(Shakes(screens[1]), 0) << screens[1];
    EXPECT_EQ(err.find("42 shake index is not find"), std::string::npos) << err;
}

}  // namespace
