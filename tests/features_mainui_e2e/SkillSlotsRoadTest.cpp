// The built game_client on map 1 against the login service and the game server's demo world
// with the skills the server has taught the role by its level: the pad's career slots 1 to 4
// open at levels 1, 10, 20 and 30 with the skill the server put there; a slot whose level the
// role has not reached stays locked and names that level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class SkillSlotsRoad : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = GetParam();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Options skills;
        skills.roleLevel = GetParam();
        peers::SkillSession::Install(game, skills);
    }
};

TEST_P(SkillSlotsRoad, EachCareerSlotOpensAtItsLevelWithItsSkill) {
    std::string out, err;
    ASSERT_EQ(RunClient("skill_slots.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_FALSE(screens.empty()) << out;
    const std::string pad = e2e::Node(screens[0], "SkillPad");
    ASSERT_FALSE(pad.empty()) << screens[0];
    const struct {
        const char* slot;
        int level;
        const char* icon;
    } slots[] = {{"skill1", 1, "skill_1001"}, {"skill2", 10, "skill_1101"}, {"skill3", 20, "skill_1501"},
                 {"skill4", 30, "skill_1601"}};
    for (const auto& s : slots) {
        SCOPED_TRACE(s.slot);
        const std::string node = e2e::Node(pad, s.slot);
        ASSERT_FALSE(node.empty()) << pad;
        if (GetParam() >= s.level) {
            EXPECT_NE(node.find(std::string("sprite \"") + s.icon + "\""), std::string::npos) << node;
            EXPECT_EQ(node.find("item_lock/"), std::string::npos) << node;
        } else {
            EXPECT_NE(node.find("item_lock/"), std::string::npos) << node;
            EXPECT_NE(node.find("\"" + std::to_string(s.level) + "级可学习\""), std::string::npos) << node;
        }
    }
}

// After ten idle seconds the group of hideable skill buttons is off the screen: a finger meets
// neither the pad switch nor a skill button there, while the attack button still takes it; a
// stroke of the attack button brings the group back.
TEST_P(SkillSlotsRoad, TheIdleSkillGroupLeavesTheScreenAndAStrokeBringsItBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("skill_park.txt", &out, &err), 0) << err << "\n" << out;
    const std::string pad = "UI Root/Pad_MainGUI/SkillArea/SkillPad/";
    const std::string group = pad + "CanHideSkills/";
    for (const std::string& path : {group + "ChanagerSkill/btn_switchPad", group + "skill1/btn_skill"}) {
        const std::vector<std::string> aims = e2e::Aims(err, path);
        ASSERT_EQ(aims.size(), 3u) << path << "\n" << err;
        EXPECT_EQ(aims[0], "reached") << path << ": right after a stroke";
        EXPECT_NE(aims[1].find("lies off the"), std::string::npos) << path << " after ten idle seconds: " << aims[1];
        EXPECT_EQ(aims[2], "reached") << path << ": after the next stroke";
    }
    EXPECT_EQ(e2e::Aims(err, pad + "skill0/btn_skill"), std::vector<std::string>(3, "reached"));
}

INSTANTIATE_TEST_SUITE_P(RoleLevel, SkillSlotsRoad, ::testing::Values(12, 50),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace
