// The skill change list: pooled entries are reused after a close, a click runs the callback
// once and frees every entry, an entry without a callback ignores clicks.
#include <gtest/gtest.h>

#include <vector>

#include "SkillChangeList.h"
#include "hotfix/FillSlot.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/combat/SkillChangeController.h"
#include "world/skills/skillsInfo.h"

namespace {

class SkillChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = skillchange_test::MakeSkillChangeList(controller);
    }
    void TearDown() override { engine::DestroyImmediate(root); }
    static skillsInfo Skill(uint32_t id) {
        skillsInfo s;
        s.SkId = id;
        return s;
    }
    engine::Ref<engine::GameObject> root;
    SkillChangeController* controller = nullptr;
};

TEST_F(SkillChangeTest, EntriesArePooledAndAClickRunsTheCallbackOnce) {
    ASSERT_EQ(SkillChangeController::Instance(), controller);
    for (uint32_t id : {1u, 2u, 3u}) controller->AddCanChangeSkill(Skill(id), "icon", "text", nullptr);
    ASSERT_EQ(controller->changeskills.size(), 3u);
    controller->OpenChangeSKill({}, nullptr);
    EXPECT_TRUE(controller->PanelSkillChange->activeSelf());
    controller->CloseChangeSkillPanel();
    EXPECT_FALSE(controller->PanelSkillChange->activeSelf());
    int chosen = 0, calls = 0;
    controller->AddCanChangeSkill(Skill(7), "icon", "seven", [&](const skillsInfo& s) {
        chosen = int(s.SkId);
        ++calls;
    });
    controller->AddCanChangeSkill(Skill(8), "icon", "eight", nullptr);
    EXPECT_EQ(controller->changeskills.size(), 3u) << "the first two pooled entries are reused";
    EXPECT_EQ(controller->changeskills[0].info->skillid, 7);
    EXPECT_EQ(controller->changeskills[0].info->label->text(), "seven");
    auto click = controller->changeskills[0].info->listener->onClick;
    ASSERT_TRUE(click);
    click(controller->changeskills[0].SkillBtn);
    EXPECT_EQ(chosen, 7);
    EXPECT_EQ(calls, 1);
    for (const ChangeSkill& e : controller->changeskills) EXPECT_TRUE(e.isFree);
    EXPECT_FALSE(controller->changeskills[1].info->listener->onClick) << "no callback: the entry ignores clicks";

    // An entry closed without a click and then reused with no callback drops the old action.
    int older = 0;
    controller->AddCanChangeSkill(Skill(9), "icon", "nine", [&](const skillsInfo&) { ++older; });
    controller->CloseChangeSkillPanel();
    controller->AddCanChangeSkill(Skill(10), "icon", "ten", nullptr);
    EXPECT_EQ(controller->changeskills[0].info->skillid, 10);
    EXPECT_FALSE(controller->changeskills[0].info->listener->onClick) << "the reused entry ignores clicks";
    EXPECT_EQ(older, 0);
}

// Hiding an entry does nothing of its own: it stays taken with its skill until the list frees it;
// a fix's disable handler runs with the hidden entry.
TEST_F(SkillChangeTest, HidingAnEntryRunsOnlyAFixsDisableHandler) {
    controller->AddCanChangeSkill(Skill(5), "icon", "five", [](const skillsInfo&) {});
    ChangeSkill& entry = controller->changeskills[0];
    entry.SkillBtn->SetActive(false);
    EXPECT_FALSE(entry.isFree);
    EXPECT_EQ(entry.info->skillid, 5);
    EXPECT_TRUE(entry.info->listener->onClick);

    constexpr const char* kSlot = "__SkillChangeInfo__OnDisable_Void__Delegate";
    std::vector<void*> hidden;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [&hidden](void* self) { hidden.push_back(self); }));
    entry.SkillBtn->SetActive(true);
    entry.SkillBtn->SetActive(false);
    hotfix::ClearSlot(kSlot);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0], entry.info.get());
    EXPECT_FALSE(entry.isFree);
}

}  // namespace
