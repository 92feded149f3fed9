// The cutscene guide panel's flags, bubbles and collect bar; the guide panel's template against
// every field the class reads.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/tutorial/Pad_cutscene.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/asset/Texture2D.h"
#include "features/tutorial/UIGuide.h"
#include "features_tutorial/GuideFixture.h"
#include "net/UpkeepHandlers.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using tutorialtest::GuideFixture;
using engine::GameObject;
using engine::Ref;

// The panel here is assembled by hand from bare objects, holding just the parts that most of these
// tests touch, so each check depends on the panel's own logic and not on the shipped template. A
// test that needs further widgets, such as the frame or the arrow, adds them after Make().
class Cutscene : public GuideFixture {
protected:
    // Call it at most once per test: cut holds a single panel, and TearDown destroys only what cut
    // refers to. The returned pointer is a plain one that owns nothing and is valid while that
    // object lives. Every part is parented under cut, so the positions compared later are all
    // local to the panel.
    Pad_cutscene* Make() {
        cut = GameObject::Create("Pad_CutScene");
        auto p = cut->AddComponent<Pad_cutscene>();
        p->CollectingObj = GameObject::Create("Collecting", cut->transform());
        p->CollectProgress = GameObject::Create("Progress", cut->transform())->AddComponent<UISprite>();
        p->guidWidgt = GameObject::Create("Anchor", cut->transform())->transform();
        p->leftguidgo = GameObject::Create("Left", cut->transform());
        p->rightguidgo = GameObject::Create("Right", cut->transform());
        return p.get();
    }
    void TearDown() override {
        // The panel goes before the base fixture is taken down. The check covers a test that never
        // calls Make(), like the spotlight test at the end, where cut stays empty.
        if (cut) engine::DestroyImmediate(engine::Ref<engine::Object>(cut));
        GuideFixture::TearDown();
    }
    Ref<GameObject> cut;
};

TEST_F(Cutscene, SkillFlagsAreReadOnceAndOutOfRangeIsFalse) {
    Pad_cutscene* p = Make();
    p->OnButton0Click(4);
    // The order of the rows matters. The click sets flag 0, though its argument is 4; the first
    // read returns true and clears it, so the second read of 0 gives false. Index 1 was never set,
    // and -1, 7 and 100 must come back false instead of reaching outside the flags.
    const std::pair<int, bool> reads[] = {{0, true}, {0, false}, {1, false}, {-1, false}, {7, false}, {100, false}};
    for (auto [i, want] : reads) EXPECT_EQ(p->isSkillClicked(i), want) << i;
}

TEST_F(Cutscene, CollectBarWithNoTimeCompletesAtOnce) {
    Pad_cutscene* p = Make();
    // With a total of zero or less the callback runs inside the call itself: no frame passes
    // before the count is checked, and the bar is left hidden.
    for (float total : {0.0f, -1.0f}) {
        int called = 0;
        p->ShowCollectProgress(total, "采集中", [&called] { ++called; });
        EXPECT_EQ(called, 1) << total;
        EXPECT_FALSE(p->CollectingObj->activeSelf());
    }
    int called = 0;
    // A positive total has to wait for frames. Ten frames of 0.02 s make 0.2 s, twice the 0.1 s
    // asked for, so a count of exactly one also shows that the callback does not repeat on the
    // frames after completion.
    p->ShowCollectProgress(0.1f, "采集中", [&called] { ++called; });
    EXPECT_EQ(called, 0);
    rt.Frames(10, 0.02f);
    EXPECT_EQ(called, 1);
}

TEST_F(Cutscene, BubbleSideFollowsTheTarget) {
    Pad_cutscene* p = Make();
    Ref<GameObject> target = GameObject::Create("T", cut->transform());
    // A target at positive x gets the left bubble, set 310 to its left and 130 above: 120 - 310 =
    // -190 and 10 + 130 = 140. The right bubble mirrors this, so from the origin it lands at 310
    // and 130.
    target->transformRef().SetLocalPosition({120, 10, 0});
    p->SetGuidGoinfo(target->transform(), "tip");
    EXPECT_TRUE(p->leftguidgo->activeSelf());
    EXPECT_NEAR(p->leftguidgo->transformRef().localPosition().x, -190, 1e-3);
    EXPECT_NEAR(p->leftguidgo->transformRef().localPosition().y, 140, 1e-3);
    p->SetGuidGoinfo({}, "tip");  // no target: the panel's origin, the right bubble
    EXPECT_NEAR(p->rightguidgo->transformRef().localPosition().x, 310, 1e-3);
    EXPECT_NEAR(p->rightguidgo->transformRef().localPosition().y, 130, 1e-3);
}

// The cutscene scripts reach the panel only through its static calls: each of these names runs
// on the panel that exists (the arguments as the scripts pass them).
TEST_F(Cutscene, ScriptsReachEveryOperationThroughTheStaticCalls) {
    Pad_cutscene* p = Make();
    p->SelectFrame = GameObject::Create("Frame", cut->transform())->AddComponent<UISprite>();
    p->Arrow = GameObject::Create("Arrow", cut->transform())->transform();
    p->scenenametexture = GameObject::Create("Name", cut->transform())->AddComponent<UITexture>();
    // Everything starts hidden, so an object found active further down can only have been shown by
    // the call just made.
    for (const auto& go : {p->leftguidgo, p->rightguidgo, p->SelectFrame->gameObject(), p->Arrow->gameObject(),
                           p->scenenametexture->gameObject()})
        go->SetActive(false);
    Ref<GameObject> target = GameObject::Create("T", cut->transform());
    target->transformRef().SetLocalPosition({120, 10, 0});
    // The arguments travel as std::any, which keeps the exact type it was given. Text therefore
    // has to be passed as std::string, since a bare literal would be stored as a const char
    // pointer.
    auto call = [](const char* name, std::vector<std::any> args) {
        return engine::TypeRegistry::InvokeStatic("Pad_cutscene", name, args);
    };

    call("SetGuidGoinfo", {target->transform(), std::string("tip")});
    EXPECT_TRUE(p->leftguidgo->activeSelf());
    // Hidden again because the next call must show the same bubble; left visible, it would satisfy
    // the check without the call doing anything. The arrow and the panel itself are reset below
    // for the same reason.
    p->leftguidgo->SetActive(false);
    call("SetSkillGuid", {target->transform(), std::string("tip")});
    EXPECT_TRUE(p->leftguidgo->activeSelf());
    EXPECT_TRUE(p->SelectFrame->gameObject()->activeSelf()) << "the frame around the target";
    EXPECT_TRUE(p->Arrow->gameObject()->activeSelf());
    p->Arrow->gameObject()->SetActive(false);
    call("SetFrameColliderPosition", {7, target->transform()});
    EXPECT_TRUE(p->Arrow->gameObject()->activeSelf());

    int collected = 0;
    // The lambda is wrapped in std::function explicitly, as std::any would otherwise hold it under
    // its own closure type.
    call("ShowCollectProgress", {0.1f, std::string("采集中"), std::function<void()>([&collected] { ++collected; })});
    EXPECT_TRUE(p->CollectingObj->activeSelf());
    rt.Frames(10, 0.02f);
    EXPECT_EQ(collected, 1);

    cut->SetActive(false);
    call("SetSceneNameTexture", {std::make_shared<engine::Texture2D>()});
    EXPECT_TRUE(p->scenenametexture->gameObject()->activeSelf());
    EXPECT_TRUE(cut->activeSelf()) << "the picture shows the panel";
    cut->SetActive(false);
    call("ShowSkillTutorial", {1, std::string("tips")});
    EXPECT_TRUE(cut->activeSelf());

    // The operations the scripts fill in through their patch slots: reachable, nothing of their own.
    call("ShowAllSkillBtn", {});
    call("CloseAllSkillBtn", {true});
    for (const char* name : {"OnButton1Down", "OnButton2Down", "OnButton3Down", "OnButton4Down", "OnButton5Down"})
        call(name, {1});
    call("OnButtonArmorDown", {target});
}

class Templates : public GuideFixture {};

TEST_F(Templates, GuidePanelTemplateBindsEveryField) {
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(Pad_Tutorial::Current, pad);
    // The fields are sampled while this table is built, before the frame run below, so a widget
    // assigned only during that frame would still be reported as unbound.
    const std::pair<const char*, bool> bound[] = {
        {"JumpBtn", bool(pad->JumpBtn)}, {"UiGuide", bool(pad->UiGuide)}, {"Bg", bool(pad->Bg)},
        {"SelectFrame", bool(pad->SelectFrame)}, {"TweenFrame", bool(pad->TweenFrame)}, {"Arrow", bool(pad->Arrow)},
        {"spriteArrow", bool(pad->spriteArrow)}, {"NewIcon", bool(pad->NewIcon)}, {"NewIconBg", bool(pad->NewIconBg)},
        {"NewWords", bool(pad->NewWords)}, {"NewWordsScale", bool(pad->NewWordsScale)},
        {"WidgetCollider", bool(pad->WidgetCollider)}, {"ModelPanelTrs", bool(pad->ModelPanelTrs)},
        {"SmallModelPanel", bool(pad->SmallModelPanel)}, {"NpcName", bool(pad->NpcName)},
        {"LeftFrame", bool(pad->LeftFrame)}, {"LeftFrameScale", bool(pad->LeftFrameScale)},
        {"RightFrame", bool(pad->RightFrame)}, {"LeftWord", bool(pad->LeftWord)}, {"LeftWordTip", bool(pad->LeftWordTip)},
        {"WelcomeFrame", bool(pad->WelcomeFrame)}, {"WelcomeTip", bool(pad->WelcomeTip)},
        {"RightWord", bool(pad->RightWord)}, {"AnyAreaCollider", bool(pad->AnyAreaCollider)},
        {"NewWordLab", bool(pad->NewWordLab)}, {"NewWordLab1", bool(pad->NewWordLab1)}, {"FlyToObj", bool(pad->FlyToObj)},
        {"SelectParent", bool(pad->SelectParent)}, {"comboArrow", bool(pad->comboArrow)}, {"Mask", bool(pad->Mask)}};
    // EXPECT lets the loop go on after a failure, so one run names every field that is not bound.
    for (auto [name, ok] : bound) EXPECT_TRUE(ok) << name;
    EXPECT_EQ(pad->gameObject()->transformRef().Find("SelectParent")->childCount(), 0);
    EXPECT_EQ(pad->UiGuide->radius, 0.5f);
    EXPECT_EQ(pad->charPerSecond, 15);
    rt.Frames(1);
    EXPECT_EQ(pad->_autoNextTime, 20);  // the common constant 2445
}

// The panel the cutscene scripts open by its name: the shipped template binds every widget the
// panel touches, a reset leaves only the leave button, and that button asks to leave the map.
TEST_F(Templates, CutscenePanelTemplateBindsEveryFieldAndItsLeaveButtonQuitsTheMap) {
    go = FromTemplate("src/features/tutorial/ui/Pad_CutScene.json", "Pad_CutScene");
    ASSERT_TRUE(go);
    go->SetName("Pad_CutScene");  // as the panel loader names it
    Pad_cutscene* p = go->GetComponent<Pad_cutscene>().get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Pad_cutscene::Current, p);
    const std::pair<const char*, bool> bound[] = {
        {"SelectFrame", bool(p->SelectFrame)}, {"Arrow", bool(p->Arrow)}, {"WidgetCollider", bool(p->WidgetCollider)},
        {"LevaBtn", bool(p->LevaBtn)}, {"scenenametexture", bool(p->scenenametexture)},
        {"leftshowwords", bool(p->leftshowwords)}, {"leftguidgo", bool(p->leftguidgo)},
        {"rightshowwords", bool(p->rightshowwords)}, {"rightguidgo", bool(p->rightguidgo)},
        {"curShowWords", bool(p->curShowWords)}, {"curguildGo", bool(p->curguildGo)},
        {"guidWidgt", bool(p->guidWidgt)}, {"skillSwipe", bool(p->skillSwipe)},
        {"JoyStickGuild", bool(p->JoyStickGuild)}, {"JoyStickbowen", bool(p->JoyStickbowen)},
        {"jijiabtnguild", bool(p->jijiabtnguild)}, {"CollectingObj", bool(p->CollectingObj)},
        {"CollectProgress", bool(p->CollectProgress)}, {"CollectingWords", bool(p->CollectingWords)},
        {"guidTalkCenterTarget", bool(p->guidTalkCenterTarget)}};
    for (auto [name, ok] : bound) EXPECT_TRUE(ok) << name;
    // The bubbles and the labels are the bubbles' own.
    EXPECT_EQ(p->leftshowwords->transform()->parent(), p->leftguidgo->transform());
    EXPECT_EQ(p->rightshowwords->transform()->parent(), p->rightguidgo->transform());

    go->SetActive(true);
    rt.Frames(1);
    // These widgets are switched on first so that the reset below has something to hide.
    p->ShowHideJoyStickGuild(true);
    p->ShowHideSkillBtnSwipe(true);
    p->ShowNpcTalkGuild("tip", 0);
    EXPECT_TRUE(p->JoyStickGuild->activeSelf());
    EXPECT_TRUE(p->JoyStickbowen->activeSelf());
    EXPECT_TRUE(p->skillSwipe->activeSelf());
    EXPECT_TRUE(p->rightguidgo->activeSelf());  // the centre anchor sits at x 0: the right bubble
    p->ResetCutScenePad();
    // activeSelf is an object's own flag, so these checks show that the reset switches off each
    // part individually, not merely the panel above them.
    for (const auto& hidden : {p->JoyStickGuild, p->skillSwipe, p->leftguidgo, p->rightguidgo, p->CollectingObj})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    EXPECT_FALSE(go->activeSelf());

    int quits = 0;
    // The links are reached by reference, so replacing sendQuitMap changes what the button's
    // handler calls: the click is counted here instead of sending a request.
    auto& links = NetSocket::Handler::Upkeep::links();
    auto saved = links.sendQuitMap;
    links.sendQuitMap = [&quits] { ++quits; };
    auto btn = p->LevaBtn->GetComponent<UIButton>();
    ASSERT_TRUE(btn);
    // Runs the button's click list directly, with no finger or hit test involved.
    EventDelegate::Execute(btn->onClick);
    // The replacement refers to the local counter, so the saved link returns once the click has
    // run.
    links.sendQuitMap = saved;
    EXPECT_EQ(quits, 1);
}

}  // namespace

namespace {

// The spotlight narrows on real time and hands its circle to the mask's material each frame.
TEST_F(Cutscene, SpotlightWritesItsCircleIntoTheMaskMaterialAndEnds) {
    auto go = engine::GameObject::Create("spot");
    go->AddComponent<UITexture>();
    auto spot = go->AddComponent<UIGuide>();
    spot->Play();
    rt.Frames(10, 0.02f);
    ASSERT_TRUE(spot->material);
    const float radius = spot->material->GetFloat("_Radius");
    // After 0.2 s the circle must be partway. The radius starts at 0.5 and is reset to 0.5 at the
    // end, so a value below that rules out both a spotlight that never moved and one that has
    // already finished.
    EXPECT_LT(radius, 0.5f);
    EXPECT_GT(radius, 0.1f);
    EXPECT_FLOAT_EQ(radius, spot->radius);
    EXPECT_FLOAT_EQ(spot->material->GetFloat("_border"), spot->border);
    // Another 1.2 s is enough for the circle to reach its end and the object to switch itself off.
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(go->activeSelf()) << "the mask goes once the circle is small";
    // Its ending frame leaves the material with the reset circle, ready for the next play.
    EXPECT_FLOAT_EQ(spot->material->GetFloat("_Radius"), 0.5f);
    EXPECT_FLOAT_EQ(spot->material->GetFloat("_border"), 0.15f);
}

}  // namespace
