// Depth ranks of shown panels, red-dot markers and tabs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Objects.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "UiTestFixture.h"

namespace {

// Each test starts with a new fixture object; the panels come from its MakePanel, or from a
// template written with WritePanel and loaded through ui.
class DepthRedDotTest : public uitest::UiFixture {};

// Ranks count down from 10 by the order of showing: of three panels the last shown has 10 and the
// first 8. Rank 10 puts the UIPanel itself at depth 100.
TEST_F(DepthRedDotTest, LastShownPanelIsInFront) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<PadBase> b = MakePanel("Pad_B");
    engine::Ref<PadBase> c = MakePanel("Pad_C");
    for (auto p : {a, b, c}) p->ShowPad(true);
    EXPECT_EQ(c->Depth(), 10);
    EXPECT_EQ(b->Depth(), 9);
    EXPECT_EQ(a->Depth(), 8);
    EXPECT_EQ(c->gameObject()->GetComponent<UIPanel>()->depth(), 100);
    // Showing a panel that is already up lifts it from 8 back to 10; the two others each drop by
    // one and keep their order between them.
    a->ShowPad(true);
    EXPECT_EQ(a->Depth(), 10);
    EXPECT_EQ(c->Depth(), 9);
    EXPECT_EQ(b->Depth(), 8);
}

TEST_F(DepthRedDotTest, WorldMaskHidesTheWorldAndGivesItBack) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    std::vector<std::string> steps;
    // The hooks write into one list in the order they are called, so the comparison below checks
    // the sequence as well as the values.
    PadHost::HeadTextSetHideShow = [&](bool v) { steps.push_back(std::string("texts ") + (v ? "on" : "off")); };
    // Alphas are logged as whole hundredths, so 0.01 reads "hp 1" and no floats are compared for
    // equality.
    PadHost::SetHpHudRectAlpha = [&](float v) { steps.push_back("hp " + std::to_string(std::lround(v * 100))); };
    PadHost::HeadsDisplayChangeAlpha = [&](float v) { steps.push_back("heads " + std::to_string(std::lround(v * 100))); };
    PadHost::SetMainCameraMask = [&](const std::vector<std::string>& layers, bool show) {
        EXPECT_EQ(layers, (std::vector<std::string>{"Monster", "RemotePlayer", "Npc", "Particle", "Player",
                                                    "TransparentFX", "DropItem"}));
        steps.push_back(std::string("layers ") + (show ? "in" : "out"));
    };
    PadHost::OpenCloseProtectFromWall = [&](bool v) { steps.push_back(std::string("wall ") + (v ? "on" : "off")); };
    a->SetMask(true);
    a->SetMask(false);
    // Giving the world back runs the same five steps in the same order as hiding it, not in
    // reverse. Hidden bars and heads keep an alpha of about 0.01 rather than 0.
    EXPECT_EQ(steps, (std::vector<std::string>{"texts off", "hp 1", "heads 1", "layers out", "wall off", "texts on",
                                               "hp 100", "heads 100", "layers in", "wall on"}));
    // The hooks hold references to the local steps, so they must be dropped before the test
    // returns.
    PadHost::Reset();
    a->SetMask(true);  // no managers: nothing to do, nothing fails
}

TEST_F(DepthRedDotTest, FixedDepthPanelUsesNoRank) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<PadBase> b = MakePanel("Pad_B");
    engine::Ref<PadBase> c = MakePanel("Pad_C");
    // Set before the panel is shown, since showing is what hands out ranks. Though b is shown
    // between a and c, it takes no place: a gets 9, not 8, and b stays at 0.
    b->_isFixationDepth = true;
    for (auto p : {a, b, c}) p->ShowPad(true);
    EXPECT_EQ(c->Depth(), 10);
    EXPECT_EQ(a->Depth(), 9);
    EXPECT_EQ(b->Depth(), 0);
}

TEST_F(DepthRedDotTest, AdjustDepthWithoutPanelShiftsWidgets) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Loose");
    engine::Ref<UISprite> s = engine::GameObject::Create("S", go->transform())->AddComponent<UISprite>();
    s->SetDepth(3);
    // With no UIPanel on the object the amount is added to the widgets below it, 3 + 20 = 23. The
    // result tells the cases apart: 2 here, 0 for an empty reference.
    EXPECT_EQ(PadBase::AdjustDepth(go, 20), 2);
    EXPECT_EQ(s->depth(), 23);
    EXPECT_EQ(PadBase::AdjustDepth({}, 20), 0);
}

TEST_F(DepthRedDotTest, RedDotIsAddedHiddenShownAndRemoved) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<engine::Transform> button = engine::GameObject::Create("Btn", a->transform())->transform();
    // Hiding a marker that was never made creates nothing; the child appears with the first
    // request to show it.
    a->AddRedMask(button, false, 1);
    EXPECT_EQ(button->childCount(), 0);
    EXPECT_FALSE(a->HaveRedMask(button));
    a->AddRedMask(button, true, 1);
    ASSERT_EQ(button->childCount(), 1);
    engine::Ref<engine::GameObject> red = button->GetChild(0)->gameObject();
    EXPECT_EQ(red->name(), "Red");
    EXPECT_EQ(red->GetComponent<UISprite>()->spriteName(), "提示红点");
    EXPECT_TRUE(a->HaveRedMask(button));
    a->AddRedMask(button, false, 1);
    EXPECT_FALSE(a->HaveRedMask(button));  // hidden, not gone
    a->AddRedMask(button, true, 1);
    // The same object comes back, so code may keep a reference to the marker across hiding and
    // showing.
    EXPECT_EQ(button->GetChild(0)->gameObject(), red);
    a->RemoveRedMask(button);
    // The removal is checked after a frame has run; a Ref to a destroyed object then tests false,
    // although red still holds it.
    rt.Frames(1);
    EXPECT_FALSE(red);
}

// A new red dot sits in its control's top-right corner in the same frame.
TEST_F(DepthRedDotTest, ANewRedDotSitsInTheTopRightCornerAtOnce) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<engine::GameObject> btn = engine::GameObject::Create("Btn", a->transform());
    btn->AddComponent<UISprite>()->SetDimensions(100, 40);
    a->AddRedMask(btn->transform(), true, 1);
    ASSERT_EQ(btn->transform()->childCount(), 1);
    engine::Ref<UISprite> red = btn->transform()->GetChild(0)->gameObject()->GetComponent<UISprite>();
    ASSERT_TRUE(red);
    const engine::Vector3 at = red->transform()->localPosition();
    // The button is 100 x 40 about its centre, so its corner is at (50, 20). Half of the 26 px
    // marker is taken off each way, which puts its centre at (37, 7). No frame runs before the
    // reading, so a position set by later layout would fail here.
    EXPECT_NEAR(at.x, 50 - 13, 0.5f);
    EXPECT_NEAR(at.y, 20 - 13, 0.5f);
    EXPECT_EQ(red->width(), 26);
    EXPECT_EQ(red->height(), 26);
}

TEST_F(DepthRedDotTest, HidingAPanelAsksForARedDotCheckOnlyWhenItShould) {
    static constexpr uint16_t kRed[] = {39206};
    uitest::MsgRecorder rec;
    CorvEventFrame::UIBase::RegistSelf(&rec, kRed);
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    // A direct call sends the message even though the panel has not been shown; the map is asked
    // only when a panel closes.
    a->CheckRedPoint();
    EXPECT_EQ(rec.ids, std::vector<uint16_t>{39206});
    rec.ids.clear();
    a->ShowPad(true);
    a->ShowPad(false);  // no map manager: no check
    EXPECT_TRUE(rec.ids.empty());
    // A map that is no cut-scene map: the close asks; the cut-scene panel itself never does.
    bool cutSceneMap = false;
    // The flag is captured by reference, so changing it further down changes the answer without
    // setting the hook again.
    PadHost::MapAllowsRedCheck = [&] { return !cutSceneMap; };
    a->ShowPad(true);
    a->ShowPad(false);
    EXPECT_EQ(rec.ids, std::vector<uint16_t>{39206});
    rec.ids.clear();
    engine::Ref<PadBase> cut = MakePanel("Pad_CutScene");
    cut->ShowPad(true);
    cut->ShowPad(false);
    EXPECT_TRUE(rec.ids.empty());
    cutSceneMap = true;
    a->ShowPad(true);
    a->ShowPad(false);
    EXPECT_TRUE(rec.ids.empty());
    // The hook and the registration both point at locals of this test, so both are undone before
    // it returns.
    PadHost::MapAllowsRedCheck = nullptr;
    CorvEventFrame::UIBase::UnRegistSelf(&rec, kRed);
}

TEST_F(DepthRedDotTest, ClosedTabsAreHiddenAndTheFirstOpenOneSelected) {
    // Static because the hook returns pointers to them. The first number is set against the
    // player's level: at level 10, 50 keeps tab 0 closed and 0 leaves tab 1 open.
    static const std::vector<int> kOpen{0, 0, 0}, kClosed{50, 0, 0};
    PadHost::GetSplitData = [](const std::string& pad, int i) -> const std::vector<int>* {
        // The panel Pad_Tabs is looked up by its name in lower case.
        if (pad != "pad_tabs") return nullptr;
        return i == 0 ? &kClosed : i == 1 ? &kOpen : nullptr;
    };
    PadHost::Player.level = 10;
    WritePanel("Pad_Tabs",
               R"({"Toggles": [{"ref": "T0", "component": "UIToggle"}, {"ref": "T1", "component": "UIToggle"}]})",
               R"([{"name": "T0", "components": [{"type": "UIToggle", "fields": {"startsActive": true}}]},
                   {"name": "T1", "components": [{"type": "UIToggle"}]}])");
    engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>("Pad_Tabs");
    ASSERT_TRUE(p);
    p->ShowPad(true);
    EXPECT_FALSE(p->Toggles[0]->gameObject()->activeSelf());
    EXPECT_TRUE(p->Toggles[1]->gameObject()->activeSelf());
    // T0 is the tab its template starts active, yet the selection must move to T1, or the panel
    // would open on a hidden tab.
    EXPECT_TRUE(p->Toggles[1]->value());
}

}  // namespace
