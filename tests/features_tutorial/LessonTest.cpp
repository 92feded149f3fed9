// The combo lesson on a main screen's skill buttons: the two-button step's combo command, the
// copies under the select parent, the time stop, and the button-area step that leaves the real
// button area in place.
#include "engine/object/Transform.h"
#include "features_tutorial/GuideFixture.h"
#include "ui/GUIManager.h"
#include "uikit/UIWidget.h"
#include "common/GameEvents.h"
#include "world/player/AutoGameManager.h"

namespace {

using tutorialtest::GuideFixture;
using engine::GameObject;
using engine::Ref;

class Lesson : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        if (IsSkipped()) return;
        root = GameObject::Create("UI Root");
        ui = root->AddComponent<GUIManager>();
        main = GameObject::Create("Pad_MainGUI");
        ui->_MainGUIPanel = main->AddComponent<PadBase>();
        Ref<GameObject> skill = GameObject::Create("skill");
        area = skill;
        Ref<GameObject> right = GameObject::Create("RightInfo", main->transform());
        Ref<GameObject> down = GameObject::Create("RightDown", right->transform());
        skill->transformRef().SetParent(down->transform(), false);
        float x = 300;
        for (const char* name : {"skill9", "skill10", "skill11"}) {
            Ref<GameObject> holder = GameObject::Create(std::string(name) + "Pos", skill->transform());
            holder->transformRef().SetPosition({x, 200, 0});
            Ref<GameObject> b = GameObject::Create(name, skill->transform());
            b->transformRef().SetPosition({x, 200, 0});
            b->AddComponent<UIWidget>()->SetDimensions(80, 80);
            x += 100;
        }
    }
    void TearDown() override {
        if (main) engine::DestroyImmediate(engine::Ref<engine::Object>(main));
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        engine::Time().SetTimeScale(1);
        GuideFixture::TearDown();
    }
    Ref<GameObject> root, main, area;
    Ref<GUIManager> ui;
};

TEST_F(Lesson, TwoButtonStepThenButtonAreaStep) {
    // Guide 2 is the combo lesson: a two-button step, a button-area step, the closing step.
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI,RightInfo/RightDown/skill/skill9;RightInfo/RightDown/skill/skill10,,-1\n"
           "2,2,0,0,0,0,0,0,1,3,Pad_MainGUI,RightInfo/RightDown/skill,,1\n"
           "2,3,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->SkillTutorial();
    EXPECT_TRUE(pad->isComboGuide);
    EXPECT_EQ(Pad_Tutorial::GuildID, 2);
    EXPECT_EQ(pad->maxGuildIndex, 3);
    EXPECT_EQ(pad->combocmd, "AS");
    EXPECT_EQ(pad->comboSkillBtnList.size(), 3u);
    ASSERT_TRUE(pad->firstCloneObj && pad->secondCloneObj);
    EXPECT_EQ(pad->firstCloneObj->name(), "skill9");
    EXPECT_EQ(pad->firstCloneObj->transformRef().parent(), pad->SelectParent);
    // The lesson's first step stops the game's time only after half a second.
    EXPECT_EQ(engine::Time().timeScale(), 1);
    Millis(600);
    EXPECT_EQ(engine::Time().timeScale(), 0);

    // The auto-play pass releases the combo and moves on to the button-area step, which
    // advances at once to the closing step; the real skill area stays.
    pad->PassTutorial();
    EXPECT_EQ(engine::Time().timeScale(), 1);
    Millis(100);
    EXPECT_TRUE(area);
    EXPECT_FALSE(pad->isComboGuide);  // the closing step finished the lesson
    pad->PassTutorial();
    EXPECT_TRUE(area);
}

TEST_F(Lesson, SwappedPathsGiveNoComboCommand) {
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI,RightInfo/RightDown/skill/skill10;RightInfo/RightDown/skill/skill9,,-1\n"
           "2,2,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->SkillTutorial();
    EXPECT_EQ(pad->combocmd, "");
}

// The auto-run driver's tutorial command performs the shown guide's tap a second after it was
// queued: here the combo of the lesson's two-button step is released and the time runs again.
TEST_F(Lesson, AutoRunTutorialCommandPassesTheShownGuide) {
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI,RightInfo/RightDown/skill/skill9;RightInfo/RightDown/skill/skill10,,-1\n"
           "2,2,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    ui->_pad_Tutorial = Ref<PadBase>(pad);
    pad->SkillTutorial();
    Millis(600);
    ASSERT_EQ(engine::Time().timeScale(), 0);
    ASSERT_TRUE(pad->IsShow());
    AutoGameManager driver;
    GameEvents::TriggerCheckEvent(eGameEventTypes::StartAutoGame);
    driver.commands.clear();
    driver.PushAutoRunGameCommand(eAutoGameCommandType::ClickTutorial);
    driver.Update();
    EXPECT_EQ(driver.executed, 0) << "not due yet";
    EXPECT_EQ(engine::Time().timeScale(), 0);
    Millis(1100);
    driver.Update();
    EXPECT_EQ(driver.executed, 1);
    EXPECT_EQ(engine::Time().timeScale(), 1) << "the pass released the combo";
    GameEvents::TriggerCheckEvent(eGameEventTypes::StopAutoGame);
    ui->_pad_Tutorial = {};
}

}  // namespace
