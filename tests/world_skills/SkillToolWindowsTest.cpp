// The opened-skill display and the skill tip window: the display's parts go after a second
// while its window stays until closed; the tip shows the skill's icon, name and description.
#include <gtest/gtest.h>

#include "../world_scene/TableRows.h"
#include "common/TimerHeap.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/skills/UIToolOpenSkill.h"
#include "world/skills/skillsInfo.h"

namespace {

using Tavik::Util::TimerHeap;

// Supplies one release table row and one learned skill to both windows. The table store and the
// timer heap are static, so they are reset before and after each test to keep rows and pending
// timers from reaching the next one.
class SkillToolWindows : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // The row is stored under the base id 1001 while the skill's own id is 1002, so finding
        // sk_fire shows that the icon is looked up by base id.
        scene_test::Store("SkillReleaseContainer", T_base_skill_release::Desc(),
                          {{{"BASE_SKILL_ID", 1001}, {"ICON", "sk_fire"}}});
        TimerHeap::Reset();
        skill.SkId = 1002;
        skill.BaseSkillId = 1001;
        skill.SkLvl = 2;
        skill.DamageEffect = "burns";
    }
    void TearDown() override {
        TimerHeap::Reset();
        LoadConfigManager::ResetTables();
    }
    // Frames of 0.1 s with the timer heap ticked as the game manager does.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Time moves first and the heap is ticked after it, so a timer that falls due within
            // this frame fires in the same pass.
            rt.Frames(1, 0.1f);
            TimerHeap::Tick();
        }
    }
    engine::testing::RuntimeFixture rt;
    skillsInfo skill;
};

TEST_F(SkillToolWindows, TheOpenedSkillsPartsGoAfterASecondAndTheWindowStaysUntilClosed) {
    auto go = engine::GameObject::Create("UIToolOpenSkill");
    auto tool = go->AddComponent<UIToolOpenSkill>();
    tool->allChld = engine::GameObject::Create("All", go->transform());
    tool->uispriteIcon = engine::GameObject::Create("Icon", tool->allChld->transform())->AddComponent<UISprite>();
    go->SetActive(false);
    tool->Show(&skill, false);
    EXPECT_FALSE(go->activeSelf()) << "nothing when not asked to show";
    TimerHeap::Tick();
    tool->Show(&skill, true);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(tool->allChld->activeSelf());
    EXPECT_EQ(tool->uispriteIcon->spriteName(), "sk_fire");
    // The checks bracket the one second loosely: 9 frames are 0.9 s, with the parts still on, and
    // 12 frames are 1.2 s, with them gone. Float rounding of the 0.1 s steps cannot tip either
    // result.
    Run(9);
    EXPECT_TRUE(tool->allChld->activeSelf());
    Run(3);
    EXPECT_FALSE(tool->allChld->activeSelf());
    EXPECT_TRUE(go->activeSelf());
    // The timer switched off only allChld. The window object itself needs this call to go dark.
    tool->Close();
    EXPECT_FALSE(go->activeSelf());
    engine::DestroyImmediate(go);
}

TEST_F(SkillToolWindows, TheTipShowsTheSkillAndItsLevelWithTheAttributes) {
    auto go = engine::GameObject::Create("UIToolSkilltip");
    auto tip = go->AddComponent<UIToolSkilltip>();
    tip->uispriteIcon = engine::GameObject::Create("Icon", go->transform())->AddComponent<UISprite>();
    tip->uilabelTitle = engine::GameObject::Create("Title", go->transform())->AddComponent<UILabel>();
    tip->uiexplain = engine::GameObject::Create("Explain", go->transform())->AddComponent<UILabel>();
    // The last argument decides whether the level is shown. With false the explanation is the
    // DamageEffect text alone.
    tip->Show(&skill, true, false);
    EXPECT_TRUE(tip->shown);
    EXPECT_EQ(tip->uispriteIcon->spriteName(), "sk_fire");
    EXPECT_EQ(tip->uilabelTitle->text(), "1001") << "the base id while the language table has no name";
    EXPECT_EQ(tip->uiexplain->text(), "burns");
    // With true a line built from SkLvl goes above the same text, and the whole label is replaced,
    // not appended to.
    tip->Show(&skill, true, true);
    EXPECT_EQ(tip->uiexplain->text(), "Lv.2\nburns");
    // A null skill is accepted when the show flag is false: the call just hides the window.
    tip->Show(nullptr, false, false);
    EXPECT_FALSE(go->activeSelf());
    engine::DestroyImmediate(go);
}

}  // namespace
