// The built game_client against the login, bag and skill sessions: a level-50 role (past the fly
// pages' opening level 40) whose skill 1001 stands at fly level 1 and skill 1101 at its top fly
// level, with five 小还丹 in the bag. Picked on the skill panel by finger, 1001 shows the fly
// page button's red dot on the button's corner (its next fly level asks four 小还丹, held); 1101
// shows none (no next fly level).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_skill_cost_e2e/RedDotCorner.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kFlyRedNowMs = 1767225600000LL;
constexpr const char* kFlyTog = "Pad_NewSkill/SkillObj/Left/UpSkill/Btns/FlyTog";

class FlyRedRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        peers::LoginSession::Install(game, [] { return kFlyRedNowMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout bag;
        bag.stacks = {{301, 1001, 5}};
        peers::BagSession::Install(game, [] { return kFlyRedNowMs; }, bag, {});
        peers::SkillSession::Options skills{false, 50, 1};
        skills.fly = {{1, 1001, 1}, {2, 1101, 2}};
        peers::SkillSession::Install(game, skills);
    }
};

TEST_F(FlyRedRoad, TheFlyButtonsDotShowsOnItsCornerWhereTheNextFlyLevelCanBeTaken) {
    std::string out, err;
    ASSERT_EQ(RunClient("fly_red.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string dot = std::string(kFlyTog) + "/Red";
    // 1001 (剑气斩): the dot is shown, on the button's top-right corner.
    EXPECT_NE(e2e::Node(screens[0], "UpSkill").find("剑气斩"), std::string::npos) << screens[0];
    ASSERT_TRUE(e2e::RectOf(screens[0], dot)) << e2e::Node(screens[0], "FlyTog");
    EXPECT_EQ(e2e::RedDotOffCorner(screens[0], kFlyTog, dot), "") << e2e::Node(screens[0], "FlyTog");
    // 1101 (旋风斩) at its top fly level: no dot (the button itself still shows).
    EXPECT_NE(e2e::Node(screens[1], "UpSkill").find("旋风斩"), std::string::npos) << screens[1];
    EXPECT_TRUE(e2e::RectOf(screens[1], kFlyTog)) << screens[1];
    EXPECT_FALSE(e2e::RectOf(screens[1], dot)) << e2e::Node(screens[1], "FlyTog");
}

}  // namespace
