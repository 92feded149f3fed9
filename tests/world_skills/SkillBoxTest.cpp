// The skill box on its own widgets: sizes by kind, the icon key's forms, the lock look, the
// click actions it keeps between set-ups, and the red dot and plus marker made on first need.
#include <gtest/gtest.h>

#include <string>

#include "../world_scene/TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_release.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/skills/ui/SkillBox.h"

namespace {

// Builds a SkillBox by hand instead of from a template, gives it the sprites, buttons and label it
// works on, and checks what its calls leave on them. Icons come through the skill release table,
// which holds one row here: base skill 1001 with the icon sk_fire. The tests call the box and read
// the widgets at once, without running frames. Red, PlusSp and PlusTween are left unset, since the
// box makes them itself.
class SkillBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        scene_test::Store("SkillReleaseContainer", T_base_skill_release::Desc(),
                          {{{"BASE_SKILL_ID", 1001}, {"ICON", "sk_fire"}}});
        go = engine::GameObject::Create("Box");
        box = go->AddComponent<SkillBox>();
        // The children hang under go, the one object that TearDown destroys.
        auto child = [&](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        box->IconBg = child("Bg")->AddComponent<UISprite>();
        box->IconSp = child("Icon")->AddComponent<UISprite>();
        box->OnClickBtn = go->AddComponent<UIButton>();
        box->LockBg = child("Lock")->AddComponent<UISprite>();
        box->SelectEffect = child("Select")->AddComponent<UISprite>();
        // The add sprite and the add button share one object, so showing or hiding it affects
        // both.
        auto add = child("Add");
        box->AddSp = add->AddComponent<UISprite>();
        box->AddBtn = add->AddComponent<UIButton>();
        box->CanEqp = child("CanEqp")->AddComponent<UILabel>();
    }
    void TearDown() override {
        engine::DestroyImmediate(go);
        LoadConfigManager::ResetTables();
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<SkillBox> box;
};

TEST_F(SkillBoxTest, SizesFollowTheKindAndAnUnknownKindChangesNothing) {
    struct Case {
        SkillBoxSize size;
        int bg, iconW, iconH;
    };
    // XINFA has to stay the last case: the check after the loop expects its icon width, 85, to be
    // still in place.
    for (const Case& c : {Case{SkillBoxSize::NORMAL, 92, 76, 76}, Case{SkillBoxSize::SMALL, 76, 65, 65},
                          Case{SkillBoxSize::XINFA, 76, 85, 83}}) {
        box->SetSize(c.size);
        EXPECT_EQ(box->IconBg->width(), c.bg);
        EXPECT_EQ(box->IconSp->width(), c.iconW);
        EXPECT_EQ(box->IconSp->height(), c.iconH);
        EXPECT_EQ(box->SelectEffect->width(), c.bg + 5) << "the selection frame is 5 larger";
    }
    box->SetSize(static_cast<SkillBoxSize>(7));
    EXPECT_EQ(box->IconSp->width(), 85);
}

TEST_F(SkillBoxTest, TheKeyGivesTheIconTheEmptySlotOrAPlainSprite) {
    // The key is a base skill id, looked up in the release table for its ICON.
    box->SetSkillBox(SkillBoxSize::NORMAL, "1001");
    EXPECT_EQ(box->IconSp->spriteName(), "sk_fire");
    box->SetSkillBox(SkillBoxSize::NORMAL, "");
    EXPECT_EQ(box->IconSp->spriteName(), "sk_fire") << "an empty key keeps the icon";
    box->SetLock();
    EXPECT_EQ(box->IconSp->spriteName(), "技能锁");
    EXPECT_TRUE(box->LockBg->gameObject()->activeSelf());
    EXPECT_TRUE(box->IsLocked);
    box->SetSkillBox(SkillBoxSize::NORMAL, "4242");
    EXPECT_FALSE(box->IsLocked);
    EXPECT_EQ(box->IconSp->spriteName(), "技能锁") << "no release row: the icon stays";
    // With this prefix no table row is needed: what follows the equals sign is the sprite name
    // itself.
    box->SetSkillBox(SkillBoxSize::NORMAL, "comdicon=combo_a");
    EXPECT_EQ(box->IconSp->spriteName(), "combo_a");
    box->SetSkillBox(SkillBoxSize::NORMAL, "normal");
    EXPECT_FALSE(box->IconSp->gameObject()->activeSelf());
    EXPECT_EQ(box->CanEqp->text(), "CanEqp");
}

TEST_F(SkillBoxTest, ClickActionsStayAcrossSetUpsAndAClickWithoutOneKeepsTheSelection) {
    int first = 0, second = 0;
    box->SetSkillBox(SkillBoxSize::SMALL, "1001", [&] { ++first; });
    box->SetSkillBox(SkillBoxSize::SMALL, "1001");
    box->OnClickIcon();
    EXPECT_EQ(first, 1) << "the second set-up gave none";
    // The action passed with the selection is the one the next click runs.
    box->Select(true, [&] { ++second; });
    EXPECT_TRUE(box->SelectEffect->gameObject()->activeSelf());
    box->OnClickIcon();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(box->SelectEffect->gameObject()->activeSelf()) << "the click ends the selection";

    // Cleared by hand, because an action outlives a later set-up that gives none. With no action
    // left the click has nothing to run, and so it does not end the selection.
    box->ClickAct = nullptr;
    box->Select(true, nullptr);
    box->OnClickIcon();
    EXPECT_TRUE(box->SelectEffect->gameObject()->activeSelf()) << "nothing ran, the selection stays";
}

TEST_F(SkillBoxTest, TheRedDotAndThePlusMarkerAreMadeOnceAndThenShownOrHidden) {
    EXPECT_FALSE(box->Red);
    box->SetRed(false);
    EXPECT_FALSE(box->Red) << "hiding makes nothing";
    box->SetRed(true);
    ASSERT_TRUE(box->Red);
    EXPECT_EQ(box->Red->name(), "Red");
    // Kept to compare identity: after hiding and showing again, Red must still be this same
    // object, not a new one.
    const auto red = box->Red;
    box->SetRed(false);
    box->SetRed(true);
    EXPECT_EQ(box->Red, red);
    EXPECT_TRUE(red->activeSelf());

    box->SetEffect(true);
    ASSERT_TRUE(box->PlusSp && box->PlusTween);
    EXPECT_EQ(box->PlusSp->gameObject()->name(), "plus");
    EXPECT_EQ(box->PlusSp->gameObject()->layer(), 23);
    EXPECT_EQ(box->PlusTween->style, UITweener::Style::PingPong);
    EXPECT_FLOAT_EQ(box->PlusTween->duration, 3.0f);
    box->SetEffect(false);
    EXPECT_FALSE(box->PlusSp->gameObject()->activeSelf());
}

}  // namespace
