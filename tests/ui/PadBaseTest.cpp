// Panel lifecycle, the list of open panels, the way-back stack and mass closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "hotfix/FillSlot.h"
#include "ui/PadBase.h"
#include "ui/PageBase.h"
#include "ui/CallBackType.h"
#include "UiTestFixture.h"

namespace {

using OpenUiType = PadConst::OpenUiType;
using uitest::UiFixture;

class PadBaseTest : public UiFixture {};

TEST_F(PadBaseTest, ShowingAgainOrHidingAHiddenPanelDoesNothing) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    a->ShowPad(false);
    EXPECT_EQ(sounds, 0);
    EXPECT_TRUE(mainScreen.ids.empty());
    a->OpenType = OpenUiType::OPENTYPE_DEFAULT;
    a->ShowPad(true);
    const size_t sent = mainScreen.ids.size();
    a->ShowPad(true);
    EXPECT_EQ(mainScreen.ids.size(), sent);
    ASSERT_EQ(PadBase::activePadBaseList.size(), 1u);
}

TEST_F(PadBaseTest, OpeningAnotherPanelHidesTheFirstWithoutTouchingTheMainScreen) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<PadBase> b = MakePanel("Pad_B");
    a->OpenType = OpenUiType::OPENTYPE_DEFAULT;
    a->ShowPad(true);
    mainScreen.ids.clear();
    b->OpenType = OpenUiType::OPENTYPE_DEFAULT;
    b->ShowPad(true);
    EXPECT_FALSE(a->IsShow());
    EXPECT_EQ(a->OpenType, OpenUiType::DoNothing);
    // Only B's own "hide the main-screen parts".
    EXPECT_EQ(mainScreen.ids, std::vector<uint16_t>{39121});
    ASSERT_EQ(PadBase::activePadBaseList.size(), 1u);
    EXPECT_EQ(PadBase::CurrentPad(), b.get());
}

TEST_F(PadBaseTest, WayBackReopensThePreviousPanel) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        PadBase::ResetStatics();
        links.clear();
        PadHost::GraphicLevel = level;
        engine::Ref<PadBase> a = MakePanel("Pad_A" + std::to_string(level));
        engine::Ref<PadBase> b = MakePanel("Pad_B" + std::to_string(level));
        a->needCallBackUrl = "openui_a";
        a->OpenType = OpenUiType::OPENTYPE_DEFAULT;
        a->ShowPad(true);
        PadBase::HasCallBack = true;
        b->OpenType = OpenUiType::OPENTYPE_DEFAULT;
        b->ShowPad(true);
        ASSERT_EQ(PadBase::CallBackTypes.size(), 1u);
        EXPECT_EQ(PadBase::CallBackTypes[0]->CallBackUrl, "openui_a");
        EXPECT_EQ(PadBase::CallBackTypes[0]->NeedCallBackOpenType, OpenUiType::OPENTYPE_DEFAULT);
        EXPECT_EQ(b->OpenType, OpenUiType::OPENTYPE_NEEDCALLBACK);

        mainScreen.ids.clear();
        b->ShowPad(false);
        // The main screen stays hidden: the way back is about to open A.
        EXPECT_EQ(mainScreen.ids, std::vector<uint16_t>{39121});
        EXPECT_FALSE(PadBase::HasCallBack);
        if (level != 0) {
            EXPECT_TRUE(links.empty());
            rt.Frames(2);
            EXPECT_TRUE(links.empty());
            rt.Frames(1);
        }
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].first, "openui_a");
        EXPECT_EQ(links[0].second, OpenUiType::OPENTYPE_DEFAULT);
    }
}

// A panel opened from the head menu and replaced by one with a way back hides without bringing
// the head menu back under the new panel (its open type rides on the back stack); the way back
// is followed on the third frame even when the closed panel is destroyed on its hide, as a panel
// cache of 0 does.
TEST_F(PadBaseTest, AWayBackOutlivesTheClosedPanelAndTheReplacedPanelLeavesTheHeadMenuAlone) {
    PadHost::GraphicLevel = 2;
    PadHost::IsShowApp = true;
    PadHost::HeadMenuIsShow = false;
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<PadBase> b = MakePanel("Pad_B");
    a->needCallBackUrl = "openui_a";
    a->OpenType = OpenUiType::OPENTYPE_HEADMENU;
    a->ShowPad(true);
    mainScreen.ids.clear();
    PadBase::HasCallBack = true;
    b->OpenType = OpenUiType::OPENTYPE_DEFAULT;
    b->ShowPad(true);
    ASSERT_EQ(PadBase::CallBackTypes.size(), 1u);
    EXPECT_EQ(PadBase::CallBackTypes[0]->NeedCallBackOpenType, OpenUiType::OPENTYPE_HEADMENU);
    // Only B's own "hide the main-screen parts"; no "show the head menu" from A's hide.
    EXPECT_EQ(mainScreen.ids, std::vector<uint16_t>{39121});

    b->ShowPad(false);
    engine::DestroyImmediate(engine::Ref<engine::Object>(b->gameObject()));
    rt.Frames(2);
    EXPECT_TRUE(links.empty());
    rt.Frames(1);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_a");
    EXPECT_EQ(links[0].second, OpenUiType::OPENTYPE_HEADMENU);
}

TEST_F(PadBaseTest, BackStackKeepsThreeEntriesAndTheFirstOpenType) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    a->PushCallBack("u1", OpenUiType::OPENTYPE_HEADMENU);
    a->PushCallBack("u2", OpenUiType::NODE);
    a->PushCallBack("u2", OpenUiType::OPENTYPE_DEFAULT);  // already there: nothing
    a->PushCallBack("u3", OpenUiType::NODE);
    ASSERT_EQ(PadBase::CallBackTypes.size(), 3u);
    a->PushCallBack("u4", OpenUiType::NODE);
    ASSERT_EQ(PadBase::CallBackTypes.size(), 3u);
    EXPECT_EQ(PadBase::CallBackTypes[0]->CallBackUrl, "u2");
    EXPECT_EQ(PadBase::CallBackTypes[0]->NeedCallBackOpenType, OpenUiType::OPENTYPE_HEADMENU);
    EXPECT_EQ(PadBase::CallBackTypes[2]->CallBackUrl, "u4");
    EXPECT_TRUE(PadBase::CheckContainsCallbackUrl("u3"));
    EXPECT_FALSE(PadBase::CheckHasCallbackUrl("u"));
}

TEST_F(PadBaseTest, PooledEntriesAreDistinctAndCarryNewValues) {
    std::vector<CallBackType*> taken;
    for (int i = 0; i < 25; ++i) taken.push_back(CallBackType::Allocate("u" + std::to_string(i), OpenUiType::NODE));
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
    CallBackType* e = taken.back();
    CallBackType::Release(e);
    CallBackType* again = CallBackType::Allocate("fresh", OpenUiType::DoNothing);
    EXPECT_EQ(again->CallBackUrl, "fresh");
    EXPECT_EQ(again->NeedCallBackOpenType, OpenUiType::DoNothing);
    for (CallBackType* t : taken)
        if (t != e) CallBackType::Release(t);
    CallBackType::Release(again);
}

TEST_F(PadBaseTest, CloseAllHidesEveryListedPanelWithoutGoingBack) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<PadBase> fish = MakePanel("Panel_Fish");  // persists when others open
    fish->ShowPad(true);
    a->ShowPad(true);  // the persistent panel stays open
    ASSERT_EQ(PadBase::activePadBaseList.size(), 2u);
    a->PushCallBack("u1", OpenUiType::NODE);
    PadBase::HasCallBack = true;
    PadBase::CloseAllPanel(true);
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(fish->IsShow());
    EXPECT_TRUE(PadBase::activePadBaseList.empty());
    EXPECT_TRUE(PadBase::CallBackTypes.empty());
    EXPECT_FALSE(PadBase::HasCallBack);
    EXPECT_TRUE(links.empty());
}

// The on-screen joystick's panel is one of them: it comes back whenever no panel is open, and
// were it listed it would close the panel just opened and keep the list from ever emptying.
TEST_F(PadBaseTest, NoHidePanelNeverHidesOthersNorEntersTheList) {
    for (const char* name : {"Pad_MainGUI", "Pad_QorxJoyStick", "Pad_CopyGuide(Clone)"}) {
        SCOPED_TRACE(name);
        PadBase::ResetStatics();
        engine::Ref<PadBase> a = MakePanel(std::string("Pad_A_") + name);
        engine::Ref<PadBase> other = MakePanel(name);
        a->ShowPad(true);
        other->ShowPad(true);
        EXPECT_TRUE(a->IsShow());
        ASSERT_EQ(PadBase::activePadBaseList.size(), 1u);
        EXPECT_EQ(PadBase::activePadBaseList[0].get(), a.get());
    }
}

// Showing a panel hides the joystick, except for the main screen's own panels and for the guide
// panel while it shows a mission tip.
TEST_F(PadBaseTest, ShowingHidesTheJoystickButNotForAMissionTipGuide) {
    std::vector<bool> joystick;
    PadHost::ShowJoyStick = [&joystick](bool show) { joystick.push_back(show); };
    bool missionTip = true;
    PadHost::TutorialIsMissionTip = [&missionTip] { return missionTip; };
    engine::Ref<PadBase> guide = MakePanel("Pad_Tutorial");
    engine::Ref<PadBase> main = MakePanel("Pad_MainGUI");
    guide->ShowPad(true);
    main->ShowPad(true);
    EXPECT_EQ(std::count(joystick.begin(), joystick.end(), false), 0);
    guide->ShowPad(false);
    missionTip = false;
    joystick.clear();
    guide->ShowPad(true);
    EXPECT_EQ(std::count(joystick.begin(), joystick.end(), false), 1);
    PadHost::ShowJoyStick = nullptr;
    PadHost::TutorialIsMissionTip = nullptr;
}

TEST_F(PadBaseTest, NpcDialogRemembersTheClosedPanelsLink) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    engine::Ref<PadBase> npc = MakePanel("Pad_Npc");
    a->needCallBackUrl = "openui_a";
    a->ShowPad(true);
    npc->ShowPad(true);
    EXPECT_TRUE(PadBase::IsNpcClosePanel);
    EXPECT_EQ(PadHost::NpcCallbackUrl, "openui_a");
    npc->ShowPad(false);
    EXPECT_TRUE(PadBase::isOldCloseNpc);
    // The UI manager clears the flag after 0.5 s of game time.
    rt.Frames(15, 0.02f);
    EXPECT_TRUE(PadBase::isOldCloseNpc);
    rt.Frames(15, 0.02f);
    EXPECT_FALSE(PadBase::isOldCloseNpc);
}

TEST_F(PadBaseTest, SceneMaskLeavesOutModelLayersByTheEffectsSetting) {
    const auto has = [](int mask, int layer) { return (uint32_t(mask) >> layer) & 1u; };
    const int on = PadBase::SceneCullingMask(true);
    const int off = PadBase::SceneCullingMask(false);
    EXPECT_FALSE(has(on, 23));
    EXPECT_FALSE(has(on, 27));
    EXPECT_TRUE(has(on, 16));
    EXPECT_FALSE(has(off, 16));
    EXPECT_FALSE(has(off, 23));
    EXPECT_TRUE(has(off, 0));
}

TEST_F(PadBaseTest, FrameDelayedActionRunsOnTheThirdFrameOnlyWhileThePanelLives) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    int runs = 0;
    a->DelayAction(0, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    a->DelayAction(3, [&] { ++runs; });
    rt.Frames(2);
    EXPECT_EQ(runs, 1);
    rt.Frames(1);
    EXPECT_EQ(runs, 2);
    a->DelayAction(2, [&] { ++runs; });
    engine::DestroyImmediate(engine::Ref<engine::Object>(a->gameObject()));
    rt.Frames(3);
    EXPECT_EQ(runs, 2);
}

TEST_F(PadBaseTest, WaitObjectDelaysTakeFramesOrSecondsAndStopWithThePanel) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    a->ShowPad(true);  // the waits run on the shown panel
    std::vector<std::string> runs;
    a->DelayAction(engine::NextFrame{}, [&] { runs.push_back("next frame"); });
    a->DelayAction(engine::WaitForSeconds{0.1f}, [&] { runs.push_back("seconds"); });
    // The in-time form over a frame wait: once at once, then the end action on the next frame.
    int inTime = 0;
    a->DelayAction(engine::NextFrame{}, [&] { ++inTime; }, [&] { runs.push_back("in time over"); });
    EXPECT_EQ(inTime, 1);
    EXPECT_TRUE(runs.empty());
    rt.Frames(1, 0.02f);
    EXPECT_EQ(runs, (std::vector<std::string>{"next frame", "in time over"}));
    EXPECT_EQ(inTime, 1);
    rt.Frames(5, 0.02f);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs.back(), "seconds");
    // The in-time form over seconds runs its first action every frame until the time is up.
    inTime = 0;
    a->DelayAction(engine::WaitForSeconds{0.1f}, [&] { ++inTime; }, [&] { runs.push_back("later"); });
    rt.Frames(8, 0.02f);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs.back(), "later");
    EXPECT_GE(inTime, 5);
    // The waits run on the panel: they end with it, without their actions.
    a->DelayAction(engine::EndOfFrame{}, [&] { runs.push_back("gone"); });
    a->DelayAction(engine::WaitForSeconds{0.1f}, [&] { runs.push_back("gone"); });
    engine::DestroyImmediate(engine::Ref<engine::Object>(a->gameObject()));
    rt.Frames(10, 0.02f);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), std::string("gone")), 0);
}

// Each delayed-action form starts the routine its DoAction form builds, so a fix of a DoAction
// form changes what that delayed action does.
engine::Routine Tagged(std::vector<std::string>* out, std::string tag) {
    out->push_back(std::move(tag));
    co_return;
}

TEST_F(PadBaseTest, EachDelayedActionStartsTheRoutineOfItsDoActionForm) {
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    a->ShowPad(true);
    using Act = std::function<void()>;
    using Cond = std::function<bool()>;
    using Wait = KrellActionUtils::YieldDelay;
    std::vector<std::string> ran;
    struct Form {
        const char* slot;
        std::function<bool()> fill;
        std::function<void()> call;
    };
    const Form forms[] = {
        {"__PadBase__DoAction_Int32_Action_IEnumerator__Delegate",
         [&] { return hotfix::FillSlot<engine::Routine(void*, int, Act)>("__PadBase__DoAction_Int32_Action_IEnumerator__Delegate", [&](void*, int n, Act) { return Tagged(&ran, "frames " + std::to_string(n)); }); },
         [&] { a->DelayAction(2, [] {}); }},
        {"__PadBase__DoAction_YieldInstruction_Action_IEnumerator__Delegate",
         [&] { return hotfix::FillSlot<engine::Routine(void*, Wait, Act)>("__PadBase__DoAction_YieldInstruction_Action_IEnumerator__Delegate", [&](void*, Wait, Act) { return Tagged(&ran, "wait"); }); },
         [&] { a->DelayActionSeconds(1.0f, [] {}); }},
        {"__PadBase__DoAction_YieldInstruction_Action_Action_IEnumerator__Delegate",
         [&] { return hotfix::FillSlot<engine::Routine(void*, Wait, Act, Act)>("__PadBase__DoAction_YieldInstruction_Action_Action_IEnumerator__Delegate", [&](void*, Wait, Act, Act) { return Tagged(&ran, "in time"); }); },
         [&] { a->DelayAction(engine::NextFrame{}, [] {}, [] {}); }},
        {"__PadBase__DoAction_Func_Action_IEnumerator__Delegate",
         [&] { return hotfix::FillSlot<engine::Routine(void*, Cond, Act)>("__PadBase__DoAction_Func_Action_IEnumerator__Delegate", [&](void*, Cond, Act) { return Tagged(&ran, "condition"); }); },
         [&] { a->DelayAction([] { return false; }, [] {}); }},
        {"__PadBase__DoAction_GameObject_Func_Action_IEnumerator__Delegate",
         [&] { return hotfix::FillSlot<engine::Routine(void*, engine::Ref<engine::GameObject>, Cond, Act)>("__PadBase__DoAction_GameObject_Func_Action_IEnumerator__Delegate", [&](void*, engine::Ref<engine::GameObject>, Cond, Act) { return Tagged(&ran, "object"); }); },
         [&] { a->DelayAction(a->gameObject(), [] { return false; }, [] {}); }},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.slot);
        ASSERT_TRUE(f.fill());
        f.call();
        rt.Frames(1);
        hotfix::ClearSlot(f.slot);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"frames 2", "wait", "in time", "condition", "object"}));
}

}  // namespace

namespace {

// A panel's and a page's template fill their named extra transforms; the first of a name stays.
TEST(PadExtralTransforms, APanelOrPageTemplateFillsItsNamedTransforms) {
    engine::testing::RuntimeFixture rt;
    for (const char* type : {"PadBase", "PageBase"}) {
        SCOPED_TRACE(type);
        auto t = engine::Template::Parse(std::string(R"({"root": {"name": "pad", "components": [{"type": ")") + type +
                                             R"(", "fields": {
            "ExtralTransforms": [{"Name": "a", "ExtralInfo": "1", "Target": {"ref": "x", "component": "Transform"}},
                                 {"Name": "a", "ExtralInfo": "2"}]}}],
            "children": [{"name": "x"}]}})",
                                         "pad");
        ASSERT_TRUE(t);
        engine::Ref<engine::GameObject> go = t->Instantiate();
        std::map<std::string, CacheExtralTransform>* cache = nullptr;
        if (auto pad = go->GetComponent<PadBase>()) {
            pad->InitExtralData();
            cache = &pad->CacheExtralTransforms;
        } else if (auto page = go->GetComponent<PageBase>()) {
            page->InitExtralData();
            cache = &page->CacheExtralTransforms;
        }
        ASSERT_NE(cache, nullptr);
        ASSERT_EQ(cache->size(), 1u);
        EXPECT_EQ(cache->at("a").ExtralInfo, "1");
        ASSERT_TRUE(cache->at("a").Target);
        EXPECT_EQ(cache->at("a").Target->gameObject()->name(), "x");
        engine::DestroyImmediate(go);
    }
}

}  // namespace
