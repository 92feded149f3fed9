// The new-skill window: a skill list that names none of the player's skills still lets the
// tutorial go on; a career skill goes to the first empty career slot.
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "world/skills/ToolOpenNewSkill.h"

using skills_test::SkillsTest;

namespace {

class NewSkillWindow : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        scene_test::Store("ZdSkillContainer", T_base_zd_skill::Desc(),
                          {{{"SKILL_ID", 1001}, {"BASE_SKILL_ID", 1001}, {"CAREER", 1}},
                           {{"SKILL_ID", 2001}, {"BASE_SKILL_ID", 2001}, {"CAREER", 2}}});
        go = engine::GameObject::Create("ToolOpenNewSkill");
        tool = go->AddComponent<ToolOpenNewSkill>();
    }
    void TearDown() override {
        engine::DestroyImmediate(go);
        SkillsTest::TearDown();
    }
    engine::Ref<engine::GameObject> go;
    engine::Ref<ToolOpenNewSkill> tool;
};

TEST_F(NewSkillWindow, NoSkillOfTheCareerStillRunsDone) {
    int done = 0;
    tool->PlayEffect("2001_9999", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(putOns.empty());
}

TEST_F(NewSkillWindow, ACareerSkillGoesToTheFirstEmptySlot) {
    Add({1, 1, 1, 1});
    data->EqpSkillDic[1] = data->GetSkillPtr(1);
    int done = 0;
    tool->PlayEffect("2001_1001", [&] { ++done; });
    EXPECT_EQ(tool->_skillid, 1001);
    EXPECT_EQ(done, 0) << "done runs when the flight ends";
    tool->PlayAnimPos();
    EXPECT_EQ(done, 1);
    ASSERT_EQ(putOns.size(), 1u);
    EXPECT_EQ(putOns[0].pos(), 2);
    EXPECT_EQ(putOns[0].targetid(), 1001);
}

}  // namespace
