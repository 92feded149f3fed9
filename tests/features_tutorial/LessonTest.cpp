// The fighting lessons on the main screen as its template ships, under a UI root with its
// camera: the combo buttons the lesson finds, the two-button step's combo command, copies and
// time stop, the combo switch step, the button-area step that leaves the real area in place,
// the auto-play pass, and the normal-attack lesson's tap.
#include <string>
#include <vector>

#include "common/GameEvents.h"
#include "common/UtilityTools.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features_tutorial/GuideFixture.h"
#include "ui/GUIManager.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIRoot.h"
#include "uikit/UIWidget.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/player/AutoGameManager.h"
#include "world/player/SkillUIButton.h"

namespace {

using tutorialtest::GuideFixture;
using engine::GameObject;
using engine::Ref;

constexpr const char* kSkill9 = "SkillArea/SkillPad/skill9/btn_skill";
constexpr const char* kSkill10 = "SkillArea/SkillPad/skill10/btn_skill";
constexpr const char* kSkill11 = "SkillArea/SkillPad/skill11/btn_skill";
constexpr const char* kSwitch = "SkillArea/SkillPad/CanHideSkills/ChanagerSkill/btn_switchPad";
constexpr const char* kAttack = "SkillArea/SkillPad/skill0/btn_skill";

class Lesson : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        if (IsSkipped()) return;
        // The UI root of the map scene: its scale, its camera, the panels under the camera.
        root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        ui = root->AddComponent<GUIManager>();
        Ref<GameObject> camera = GameObject::Create("Camera", root->transform());
        camera->AddComponent<UICamera>();
        ui->UIParent = camera->transform();
        main = FromTemplate("src/features/mainui/ui/Pad_MainGUI.json", "Pad_MainGUI.json");
        ASSERT_TRUE(main);
        main->SetName("Pad_MainGUI");
        main->transformRef().SetParent(camera->transform(), false);
        main->SetActive(true);
        ui->_MainGUIPanel = main->GetComponent<PadBase>();
        rt.Frames(1);
        skillPad = main->transformRef().Find("SkillArea/SkillPad")->gameObject()->GetComponent<PlayerSkillUseController>();
        ASSERT_TRUE(skillPad);
    }
    void TearDown() override {
        if (main) engine::DestroyImmediate(engine::Ref<engine::Object>(main));
        if (root) engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        engine::Time().SetTimeScale(1);
        GuideFixture::TearDown();
    }
    Ref<GameObject> At(const std::string& path) const {
        Ref<engine::Transform> t = main->transformRef().Find(path);
        return t ? t->gameObject() : Ref<GameObject>();
    }
    // The combo pad in view, as the switch makes it.
    void ComboPad() {
        if (skillPad->CurrentSkillPadMode != eSkillPadMode::Combo) skillPad->ChangeSkillPad();
        ASSERT_EQ(skillPad->CurrentSkillPadMode, eSkillPadMode::Combo);
    }
    // "first;second" of the template's paths.
    static std::string Pair(const char* a, const char* b) { return std::string(a) + ";" + b; }
    Ref<GameObject> root, main;
    Ref<GUIManager> ui;
    Ref<PlayerSkillUseController> skillPad;
};

TEST_F(Lesson, TheLessonFindsTheTemplatesComboButtons) {
    Guides("2,1,0,0,0,0,0,0,0,3,Pad_MainGUI,,,-1\n2,2,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->SkillTutorial();
    ASSERT_EQ(pad->comboSkillBtnList.size(), 3u);
    EXPECT_EQ(pad->comboSkillBtnList[0], At("SkillArea/SkillPad/skill9"));
    EXPECT_EQ(pad->comboSkillBtnList[1], At("SkillArea/SkillPad/skill10"));
    EXPECT_EQ(pad->comboSkillBtnList[2], At("SkillArea/SkillPad/skill11"));
    // The hideable group shows with its skill buttons hidden; its pad switch stays.
    ASSERT_EQ(pad->changeSkillChild.size(), 8u);
    for (int slot = 1; slot <= 8; ++slot) {
        const Ref<GameObject> button = At("SkillArea/SkillPad/CanHideSkills/skill" + std::to_string(slot));
        ASSERT_TRUE(button) << slot;
        EXPECT_EQ(pad->changeSkillChild[size_t(slot - 1)], button) << slot;
        EXPECT_FALSE(button->activeSelf()) << slot;
    }
    EXPECT_TRUE(At("SkillArea/SkillPad/CanHideSkills")->activeSelf());
    EXPECT_TRUE(At("SkillArea/SkillPad/CanHideSkills/ChanagerSkill")->activeSelf());
    EXPECT_TRUE(At("SkillArea/SkillPad/skill0")->activeSelf()) << "the normal attack is not the group's";
}

TEST_F(Lesson, TwoButtonStepThenButtonAreaStep) {
    ComboPad();
    // Guide 2 is the combo lesson: a two-button step, a button-area step, the closing step.
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI," + Pair(kSkill9, kSkill10) + ",,-1\n"
           "2,2,0,0,0,0,0,0,1,3,Pad_MainGUI,SkillArea/SkillPad,,1\n"
           "2,3,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->SkillTutorial();
    EXPECT_TRUE(pad->isComboGuide);
    EXPECT_EQ(Pad_Tutorial::GuildID, 2);
    EXPECT_EQ(pad->maxGuildIndex, 3);
    EXPECT_EQ(pad->combocmd, "AS");
    EXPECT_EQ(pad->comboSkillBtnList.size(), 3u);
    ASSERT_TRUE(pad->firstCloneObj && pad->secondCloneObj) << "both copies on screen";
    EXPECT_EQ(pad->firstCloneObj->name(), "btn_skill");
    EXPECT_EQ(pad->firstCloneObj->transformRef().parent(), pad->SelectParent);
    // Each copy sits on its real button's holder.
    const engine::Vector3 at = pad->firstCloneObj->transformRef().position(),
                          holder = At("SkillArea/SkillPad/skill9")->transformRef().position();
    EXPECT_NEAR(at.x, holder.x, 1e-4);
    EXPECT_NEAR(at.y, holder.y, 1e-4);
    // The lesson's first step stops the game's time only after half a second.
    EXPECT_EQ(engine::Time().timeScale(), 1);
    Millis(600);
    EXPECT_EQ(engine::Time().timeScale(), 0);

    // The auto-play pass releases the combo and moves on to the button-area step, which
    // advances at once to the closing step; the real skill pad stays.
    pad->PassTutorial();
    EXPECT_EQ(engine::Time().timeScale(), 1);
    Millis(100);
    EXPECT_TRUE(At("SkillArea/SkillPad"));
    EXPECT_FALSE(pad->isComboGuide);  // the closing step finished the lesson
    pad->PassTutorial();
    EXPECT_TRUE(At("SkillArea/SkillPad"));
}

// A two-button step judges each copy on screen where its button stands, before the copy moves
// to the button's holder: a button pushed off screen ends the lesson although its holder shows.
TEST_F(Lesson, ATwoButtonStepJudgesTheButtonsOwnPointOnScreen) {
    ComboPad();
    Ref<GameObject> button = At(kSkill9);
    ASSERT_TRUE(button);
    button->transformRef().SetLocalPosition({5000, 0, 0});
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI," + Pair(kSkill9, kSkill10) + ",,-1\n2,2,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->SkillTutorial();
    EXPECT_TRUE(pad->isComboExcept) << "the first button is off screen";
    EXPECT_FALSE(pad->secondCloneObj) << "the step stopped at the first copy";
}

// The command is "A" for a first path with a 9, then "S" for a second path with a 10, each
// on its own.
TEST_F(Lesson, TheComboCommandReadsEachPathOnItsOwn) {
    ComboPad();
    struct Case {
        const char* first;
        const char* second;
        const char* cmd;
    };
    for (const Case& c : {Case{kSkill9, kSkill10, "AS"}, Case{kSkill10, kSkill9, ""}, Case{kSkill11, kSkill10, "S"},
                          Case{kSkill9, kSkill11, "A"}}) {
        SCOPED_TRACE(std::string(c.first) + ";" + c.second);
        Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI," + Pair(c.first, c.second) + ",,-1\n2,2,0,0,0,1,0,0\n");
        Pad_Tutorial::GuildDataList.clear();
        Pad_Tutorial* pad = Panel();
        ASSERT_NE(pad, nullptr);
        pad->SkillTutorial();
        EXPECT_EQ(pad->combocmd, c.cmd);
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        go = {};
        engine::Time().SetTimeScale(1);
    }
}

// A two-button step whose paths give no combo command: the auto-play pass releases it as it
// would with one, and the lesson moves on instead of showing the step again and again.
TEST_F(Lesson, AutoPlayReleasesATwoButtonStepWithoutACommand) {
    ComboPad();
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI," + Pair(kSkill10, kSkill9) + ",,-1\n2,2,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    std::vector<std::pair<std::string, std::vector<bool>>> raised;
    auto saved = TutorialHooks::Get().invokeSkillButton;
    TutorialHooks::Get().invokeSkillButton = [&raised](GameObject* b, bool press, bool over, bool out, bool drop,
                                                       bool up, GameObject*) {
        raised.push_back({b->transformRef().parent()->gameObject()->name(), {press, over, out, drop, up}});
    };
    pad->SkillTutorial();
    ASSERT_EQ(pad->combocmd, "");
    ASSERT_TRUE(pad->secondCloneObj);
    Millis(600);
    pad->PassTutorial();
    Millis(100);
    TutorialHooks::Get().invokeSkillButton = saved;
    EXPECT_FALSE(pad->isComboGuide) << "the closing step followed";
    EXPECT_EQ(Pad_Tutorial::GuildIndex, 2);
    using Raised = std::pair<std::string, std::vector<bool>>;
    EXPECT_EQ(raised, (std::vector<Raised>{{"skill10", {true, true, true, false, false}},
                                           {"skill9", {false, true, true, true, true}}}));
    EXPECT_EQ(engine::Time().timeScale(), 1);
}

// The combo switch step: its group comes back into view, the copy lies on the switch with the
// switch's holder under it, a drag shows the step again and a tap switches the real pad.
TEST_F(Lesson, ComboSwitchStepBringsTheGroupBackAndTheTapSwitchesThePad) {
    Guides(std::string("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI,") + kSwitch + ",,-1\n2,2,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    // The group holding the switch rests parked as the main screen parked it when it was made.
    auto area = At("SkillArea/SkillPad/CanHideSkills")->GetComponent<UIWidget>();
    ASSERT_TRUE(area);
    ASSERT_TRUE(area->IsMoveOut);
    ASSERT_TRUE(UtilityTools::isMoveOutOrInActive(area->gameObject()));
    pad->SkillTutorial();
    EXPECT_FALSE(area->IsMoveOut);
    EXPECT_EQ(area->transform()->localPosition(), engine::Vector3(0, 0, 0)) << "where the template puts it";
    ASSERT_TRUE(pad->firstCloneObj) << "the copy is on screen";
    const Ref<GameObject> real = At(kSwitch);
    EXPECT_EQ(pad->firstCloneObj->transformRef().position(), real->transformRef().position());
    Ref<engine::Transform> frame = pad->firstCloneObj->transformRef().Find("ChanagerSkill");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(frame->localScale(), engine::Vector3(1, 1, 1));
    ASSERT_EQ(frame->childCount(), 1);
    EXPECT_FALSE(frame->GetChild(0)->gameObject()->activeSelf()) << "no second switch on the copy";

    // A drag on the copy shows the step again with a fresh copy.
    const Ref<GameObject> first = pad->firstCloneObj;
    auto dragEnd = UIEventListener::Get(first)->onDragEnd;  // the copy goes during the call
    ASSERT_TRUE(dragEnd);
    dragEnd(first);
    EXPECT_FALSE(first);
    ASSERT_TRUE(pad->firstCloneObj);
    EXPECT_EQ(Pad_Tutorial::GuildIndex, 1);
    EXPECT_EQ(skillPad->CurrentSkillPadMode, eSkillPadMode::Normal);

    // A tap switches the real pad to the combo buttons and moves on.
    Millis(600);
    const Ref<GameObject> copy = pad->firstCloneObj;
    auto tap = UIEventListener::Get(copy)->onClick;
    ASSERT_TRUE(tap);
    tap(copy);
    EXPECT_EQ(engine::Time().timeScale(), 1);
    Millis(100);
    EXPECT_EQ(skillPad->CurrentSkillPadMode, eSkillPadMode::Combo);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(pad->isComboGuide) << "the closing step followed";
}

// The auto-run driver's tutorial command performs the shown guide's tap a second after it was
// queued: here the combo of the lesson's two-button step is released and the time runs again.
TEST_F(Lesson, AutoRunTutorialCommandPassesTheShownGuide) {
    ComboPad();
    Guides("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI," + Pair(kSkill9, kSkill10) + ",,-1\n2,2,0,0,0,1,0,0\n");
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

// The normal-attack lesson: each tap on the attack button's copy attacks once with the real
// button's id and shows the next step; the time never stops; a second start replays it.
TEST_F(Lesson, NormalAttackLessonAttacksOncePerTapAndReplays) {
    Guides(std::string("2,1,0,0,0,0,0,0,1,3,Pad_MainGUI,") + kAttack + ",,-2\n" +
           std::string("2,2,0,0,0,0,0,0,1,3,Pad_MainGUI,") + kAttack + ",,0\n" + "2,3,0,0,0,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    std::vector<int> attacks;
    auto saved = TutorialHooks::Get().normalAttack;
    TutorialHooks::Get().normalAttack = [&attacks](GameObject* b) {
        attacks.push_back(b->GetComponent<SkillUIButton>()->SkillButtonID);
    };
    const int id = At(kAttack)->GetComponent<SkillUIButton>()->SkillButtonID;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        attacks.clear();
        pad->NomalAttackTutorial();
        EXPECT_TRUE(pad->isNomalAttackGuide);
        EXPECT_EQ(Pad_Tutorial::GuildIndex, 1) << "every start begins at step 1";
        for (int step = 1; step <= 2; ++step) {
            const Ref<GameObject> copy = pad->SelectObj;
            ASSERT_TRUE(copy) << step;
            EXPECT_EQ(copy->transformRef().parent(), pad->SelectParent);
            EXPECT_EQ(copy->transformRef().position(), At(kAttack)->transformRef().position());
            pad->PassTutorial();
            EXPECT_EQ(attacks.size(), size_t(step));
            EXPECT_FALSE(copy) << "the tapped copy goes";
            EXPECT_EQ(engine::Time().timeScale(), 1);
            Millis(100);
            EXPECT_EQ(engine::Time().timeScale(), 1);
        }
        EXPECT_EQ(attacks, (std::vector<int>{id, id}));
        EXPECT_FALSE(pad->isNomalAttackGuide) << "the closing step finished the lesson";
    }
    TutorialHooks::Get().normalAttack = saved;
}

// A pointing step lays the copy of its target on the guide with the collider widget over it, whose
// finger area follows the widget's size; a step with the arrow hides the frame, the other pointing
// steps frame the copy instead.
TEST_F(Lesson, APointingStepFramesItsCopyUnlessItShowsTheArrow) {
    for (const int showArrow : {1, 2}) {
        SCOPED_TRACE(showArrow);
        Guides("2,1,12,90010,90010,0,1,0," + std::to_string(showArrow) +
               ",3,Pad_MainGUI,Group3/UpAllApp/Grid/App25_Bag\n2,2,12,90010,90010,1,0,0\n");
        Pad_Tutorial* pad = Panel();
        ASSERT_NE(pad, nullptr);
        pad->CheckTutorial(false);
        ASSERT_TRUE(pad->IsShow());
        for (int frame = 0; frame < 20 && !pad->SelectObj; ++frame) rt.Frames(1, 0.05f);
        ASSERT_TRUE(pad->SelectObj) << "the copy of the bag app";
        EXPECT_EQ(pad->SelectFrame->gameObject()->activeSelf(), showArrow != 1);
        EXPECT_EQ(pad->Arrow->gameObject()->activeSelf(), showArrow == 1);
        ASSERT_TRUE(pad->WidgetCollider->gameObject()->activeSelf());
        auto box = pad->WidgetCollider->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(int(box->size.x), pad->WidgetCollider->width());
        EXPECT_EQ(int(box->size.y), pad->WidgetCollider->height());
        EXPECT_NE(pad->WidgetCollider->width(), 100) << "sized to the app with its margin, not as it ships";
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        go = {};
        // The next pass starts the guide afresh.
        engine::Settings::DeleteAll();
        Pad_Tutorial::GuildDataList.clear();
        Pad_Tutorial::GuildID = Pad_Tutorial::GuildIndex = 0;
    }
}

}  // namespace
