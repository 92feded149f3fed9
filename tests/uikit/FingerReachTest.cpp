// Where a scripted finger lands (Aim), what the reach check finds of the controls of a panel, what an
// open panel lets through and which lists a finger cannot drag. The reach check finds:
// no collider, a centre off the screen, something else on top (a panel opened over it or a
// pop-up's mask excused), no answer to the tap (a UITapLeftOpen mark excused).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiFixture.h"
#include "engine/input/UiDispatcher.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIButton.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIReach.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using namespace engine;

class FingerReach : public UiFixture {
protected:
    // A button of w x h at pos with a collider and a click handler.
    Ref<GameObject> Button(Ref<GameObject> parent, const std::string& name, Vector3 pos, int depth = 2, int w = 80,
                           int h = 40) {
        auto go = Sprite(parent, name, w, h, pos, depth, true)->gameObject();
        EventDelegate::Add(go->AddComponent<UIButton>()->onClick, EventDelegate([] {}));
        return go;
    }
    std::map<std::string, std::string> Faults() {
        std::map<std::string, std::string> out;
        for (const UIReachFault& f : UIReachFaults(panelGo())) out[f.path.substr(f.path.rfind('/') + 1)] = f.what;
        return out;
    }
};

TEST_F(FingerReach, AimLandsOnTheColliderAndRefusesWhatAFingerCannotReach) {
    Button(panelGo(), "Ok", {100, -50, 0});
    auto framed = Button(panelGo(), "Framed", {-200, 0, 0});
    framed->GetComponent<BoxCollider>()->center = Vector3(10, 0, 0);
    Button(panelGo(), "Under", {0, 200, 0}, 1);
    Button(panelGo(), "Over", {0, 200, 0}, 5);
    Button(panelGo(), "Far", {700, 0, 0});
    Sprite(panelGo(), "Bare", 80, 40, {-400, 100, 0}, 2, false)->owner()->AddComponent<UIButton>();
    auto parent = Button(panelGo(), "Row", {300, 100, 0}, 1, 200, 60);
    Button(parent, "Icon", {0, 0, 0}, 4, 40, 40);
    // A wide strip under a dialog is no backdrop: a finger aims at its middle, where the dialog lies.
    Button(panelGo(), "Strip", {0, -250, 0}, 0, 1280, 200);
    Sprite(panelGo(), "DialogBg", 1100, 150, {0, -250, 0}, 3, true);
    rt.Frames(1);
    UiDispatcher* d = GetUiDispatcher();
    ASSERT_NE(d, nullptr);
    struct Case {
        const char* path;
        bool ok;
        Vector2 point;
        const char* reason;
    };
    const Case cases[] = {
        {"UI Root/Panel/Ok", true, {740, 310}, ""},
        // The middle of what it shows where its collider lies (the widget 400-480, the collider 410-490).
        {"UI Root/Panel/Framed", true, {445, 360}, ""},
        {"UI Root/Panel/Row", true, {940, 460}, ""},     // its child on top is part of it
        {"UI Root/Panel/Over", true, {640, 560}, ""},
        {"UI Root/Panel/Under", false, {640, 560}, "reaches UI Root/Panel/Over instead"},
        {"UI Root/Panel/Far", false, {1340, 360}, "lies off the 1280x720 screen"},
        {"UI Root/Panel/Bare", false, {240, 460}, "reaches nothing"},
        {"UI Root/Panel/Missing", false, {0, 0}, "no active object"},
        {"UI Root/Panel/Strip", false, {640, 110}, "reaches UI Root/Panel/DialogBg instead"},
    };
    for (const Case& c : cases) {
        Vector2 p;
        std::string error;
        EXPECT_EQ(d->Aim(c.path, &p, &error), c.ok) << c.path << ": " << error;
        if (c.point.x > 0) EXPECT_LT((p - c.point).magnitude(), 0.01f) << c.path << ": " << p.x << "," << p.y;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

TEST_F(FingerReach, TheCheckNamesEachControlAFingerCannotUse) {
    Button(panelGo(), "Fine", {-500, 250, 0});
    Sprite(panelGo(), "NoCollider", 80, 40, {-400, 250, 0}, 2, false)->owner()->AddComponent<UIButton>();
    Button(panelGo(), "Covered", {-300, 250, 0}, 1);
    Button(panelGo(), "Cover", {-300, 250, 0}, 6);
    Button(panelGo(), "HalfOut", {670, 0, 0});
    Button(panelGo(), "PutAway", {0, 2000, 0});
    Sprite(panelGo(), "Silent", 80, 40, {-200, 250, 0}, 2, true)->owner()->AddComponent<UIButton>();
    auto marked = Sprite(panelGo(), "LeftOpen", 80, 40, {-100, 250, 0}, 2, true)->owner();
    marked->AddComponent<UIButton>();
    marked->AddComponent<UITapLeftOpen>()->why = "its page leaves it without an action";
    Sprite(panelGo(), "Tab", 80, 40, {0, 250, 0}, 2, true)->owner()->AddComponent<UIToggle>();
    // A button or toggle the game switched off (its collider off: greyed, locked) is not at fault.
    Button(panelGo(), "SwitchedOff", {200, 250, 0})->GetComponent<UIButton>()->SetIsEnabled(false);
    auto locked = Sprite(panelGo(), "LockedTab", 80, 40, {300, 250, 0}, 2, true)->owner();
    locked->AddComponent<UIToggle>();
    locked->GetComponent<BoxCollider>()->SetEnabled(false);
    // The rows of a list folded to scale 0 (a closed category) are put away, not at fault.
    auto folded = Child(panelGo(), "FoldedList");
    folded->transformRef().SetLocalScale(Vector3(1, 0, 1));
    Button(folded, "FoldedRow", {100, 250, 0});
    // A pop-up of the panel with its screen-wide mask, shown later over the controls below it.
    auto popup = Child(panelGo(), "Popup");
    Sprite(popup, "Mask", 1280, 720, {}, 20, true);
    Button(popup, "Yes", {0, -100, 0}, 21);
    // What lies under the pop-up's own button waits for the pop-up too.
    auto underYes = Button(panelGo(), "UnderYes", {0, -100, 0}, 3);
    popup->SetActive(false);
    rt.Frames(1);
    std::map<std::string, std::string> faults = Faults();
    std::map<std::string, std::string> want = {
        {"NoCollider", "no collider"},
        {"Covered", "reaches UI Root/Panel/Cover instead"},
        {"HalfOut", "lies off the screen"},
        {"Silent", "nothing answers its tap"},
    };
    for (const auto& [name, what] : want) {
        ASSERT_TRUE(faults.count(name)) << name;
        EXPECT_NE(faults[name].find(what), std::string::npos) << name << ": " << faults[name];
    }
    EXPECT_EQ(faults.size(), want.size());
    for (const char* fine : {"Fine", "PutAway", "LeftOpen", "Tab", "FoldedRow", "SwitchedOff", "LockedTab", "UnderYes"}) EXPECT_FALSE(faults.count(fine)) << fine;
    // Under the pop-up's mask what lies below waits for the pop-up to go; what lacks a collider
    // or lies half off the screen stays at fault, and the pop-up's own button is reached.
    popup->SetActive(true);
    faults = Faults();
    std::string names;
    for (const auto& [name, what] : faults) names += name + ": " + what + "; ";
    EXPECT_EQ(names, "HalfOut: its centre (1310, 360) lies off the screen; NoCollider: no collider: a finger cannot touch it; ");
    // What covers the control under the pop-up's own button is the pop-up's mask (a tap there
    // sends the pop-up away), not the button.
    Ref<GameObject> cover = UIModalCover(*underYes);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->transformRef().GetPath(), "UI Root/Panel/Popup/Mask");
    popup->SetActive(false);
    EXPECT_FALSE(UIModalCover(*underYes));
}

// A player aims at the middle of what a control shows: a large control whose middle something
// covers (the joystick under a task row) is out of reach, however much of it lies free; only a
// screen-wide backdrop is tapped beside what lies on it; a row half scrolled out of its list's clip
// is aimed at in the middle of its visible part.
TEST_F(FingerReach, ALargeControlIsAimedAtItsMiddleAndOnlyABackdropBesideWhatCoversIt) {
    auto pad = Button(panelGo(), "Pad", {-400, -150, 0}, 2, 240, 240);
    Button(panelGo(), "TaskRow", {-400, -150, 0}, 5, 300, 60);
    auto backdrop = Child(panelGo(), "Dialog");
    Button(backdrop, "Mask", {}, 0, 1280, 720);
    Sprite(backdrop, "Frame", 600, 300, {}, 3, true);
    auto list = Child(panelGo(), "List", {300, 200, 0});
    auto clip = list->AddComponent<UIPanel>();
    clip->clipping = UIPanel::Clipping::SoftClip;
    clip->SetBaseClipRegion(Vector4(0, 0, 200, 100));
    clip->SetDepth(3);
    Button(list, "HalfRow", {80, 0, 0}, 1, 120, 40);
    rt.Frames(1);
    UiDispatcher* d = GetUiDispatcher();
    ASSERT_NE(d, nullptr);
    Vector2 p;
    std::string error;
    EXPECT_FALSE(d->Aim("UI Root/Panel/Pad", &p, &error));
    EXPECT_NE(error.find("reaches UI Root/Panel/TaskRow instead"), std::string::npos) << error;
    EXPECT_LT((p - Vector2(240, 210)).magnitude(), 0.01f) << p.x << "," << p.y;
    // The backdrop: the free spot nearest the screen's middle, below the frame.
    error.clear();
    EXPECT_TRUE(d->Aim("UI Root/Panel/Dialog/Mask", &p, &error)) << error;
    EXPECT_LT((p - Vector2(620, 180)).magnitude(), 0.01f) << p.x << "," << p.y;
    // The row spans 960-1080 of which the clip shows 960-1040.
    error.clear();
    EXPECT_TRUE(d->Aim("UI Root/Panel/List/HalfRow", &p, &error)) << error;
    EXPECT_LT((p - Vector2(1000, 560)).magnitude(), 0.01f) << p.x << "," << p.y;
    const std::map<std::string, std::string> faults = Faults();
    ASSERT_TRUE(faults.count("Pad"));
    EXPECT_NE(faults.at("Pad").find("reaches UI Root/Panel/TaskRow instead"), std::string::npos) << faults.at("Pad");
    for (const char* fine : {"TaskRow", "Mask", "HalfRow"}) EXPECT_FALSE(faults.count(fine)) << fine << ": " << faults.at(fine);
    (void)pad;
}

// What an open panel lets through: a control behind it (a lower panel, the main screen wherever it
// draws) that a finger reaches where a player aims at it, unless the rule keeps it in front; the
// controls the panel covers, and those of a layer above it, are no fault.
TEST_F(FingerReach, TheLetThroughCheckNamesWhatAFingerReachesBehindTheTopPanel) {
    auto main = Child(root, "Main");
    main->AddComponent<UIPanel>()->SetDepth(1);
    auto bar = Child(main, "Bar");
    bar->AddComponent<UIPanel>()->SetDepth(50);  // a part of the main screen drawn above every panel
    Button(bar, "Money", {500, 320, 0}, 1);
    Button(bar, "Portrait", {-560, 300, 0}, 1);
    Button(main, "Covered", {0, 0, 0}, 1);
    Button(main, "Beside", {-560, -300, 0}, 1);
    auto top = Child(root, "Window");
    top->AddComponent<UIPanel>()->SetDepth(10);
    Sprite(top, "Frame", 800, 500, {}, 0, true);
    Button(top, "Ok", {0, -100, 0}, 2);
    auto tips = Child(root, "Tips");
    tips->AddComponent<UIPanel>()->SetDepth(90);
    Button(tips, "Notice", {560, -300, 0}, 1);
    rt.Frames(1);
    auto names = [](const std::vector<UIReachFault>& faults) {
        std::string out;
        for (const UIReachFault& f : faults) out += f.path.substr(f.path.rfind('/') + 1) + " ";
        return out;
    };
    // Its siblings drawn lower lie behind it; the main screen too wherever it draws.
    UILetThroughRule rule;
    EXPECT_EQ(names(UILetThrough(top, rule)), "Money Portrait Beside ");
    rule.behind.push_back(main);
    EXPECT_EQ(names(UILetThrough(top, rule)), "Money Portrait Beside ");
    // What the panel keeps in front of it (the money bar) takes a finger by design; a window that
    // leaves the screen around it in use keeps what lies beside it, not what it covers; an overlay
    // that leaves the whole main screen in use keeps all of it.
    rule.kept.push_back(bar);
    EXPECT_EQ(names(UILetThrough(top, rule)), "Beside ");
    rule.keepBeside = true;
    EXPECT_EQ(names(UILetThrough(top, rule)), "");
    rule.keepBeside = false;
    rule.kept.push_back(main);
    EXPECT_EQ(names(UILetThrough(top, rule)), "");
    // A backdrop over the whole screen lets nothing through.
    rule = {};
    rule.behind.push_back(main);
    Sprite(top, "Backdrop", 1280, 720, {}, -1, true);
    EXPECT_EQ(names(UILetThrough(top, rule)), "Money Portrait ");
    const std::vector<UIReachFault> faults = UILetThrough(top, rule);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].what.find("reaches it through UI Root/Window"), std::string::npos) << faults[0].what;
}

// A tip, dialog or pop-up inside a panel keeps nothing in use: the main screen that holds a pop-up
// lies behind it but for the pop-up itself (its sub-panels drawn above every panel too), a tip of
// the tips layer has every lower panel behind it, and with a map behind the UI every spot where a
// finger meets nothing of the UI (a frame without a collider) reaches the map.
TEST_F(FingerReach, ATipOrPopUpLetsThroughTheMainScreenAndTheMapBesideIt) {
    auto main = Child(root, "Main");
    main->AddComponent<UIPanel>()->SetDepth(1);
    auto bar = Child(main, "Bar");
    bar->AddComponent<UIPanel>()->SetDepth(50);
    Button(bar, "Chat", {-560, -300, 0}, 1);
    Button(main, "Portrait", {-560, 300, 0}, 1);
    auto popup = Child(main, "Popup");
    Sprite(popup, "Frame", 400, 300, {}, 5, false);
    Button(popup, "Ok", {0, -100, 0}, 6);
    auto bag = Child(root, "Bag");
    bag->AddComponent<UIPanel>()->SetDepth(10);
    Button(bag, "Cell", {300, 0, 0}, 1);
    auto tips = Child(root, "Tips");
    tips->AddComponent<UIPanel>()->SetDepth(90);
    auto dialog = Child(tips, "Dialog");
    dialog->AddComponent<UIPanel>()->SetDepth(95);
    Sprite(dialog, "Frame", 400, 300, {}, 0, false);
    Button(dialog, "Sure", {0, -100, 0}, 2);
    auto notice = Child(tips, "Notice");
    notice->AddComponent<UIPanel>()->SetDepth(99);
    Button(notice, "Close", {560, 300, 0}, 1);
    rt.Frames(1);
    auto names = [](const std::vector<UIReachFault>& faults) {
        std::string out;
        for (const UIReachFault& f : faults) out += f.path.substr(f.path.rfind('/') + 1) + " ";
        return out;
    };
    UILetThroughRule rule;
    rule.behind.push_back(main);
    // The pop-up's own button is its own; the rest of the main screen wherever it draws is not (a
    // panel opened above the main screen is no part of it).
    EXPECT_EQ(names(UILetThrough(popup, rule)), "Portrait Chat ");
    // The tip: every lower panel and the main screen, but for what it covers (the pop-up's button
    // under its own); the notice drawn above it is none of its.
    EXPECT_EQ(names(UILetThrough(dialog, rule)), "Chat Portrait Cell ");
    rule.world = true;
    const std::vector<UIReachFault> faults = UILetThrough(dialog, rule);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.back().path, "world");
    EXPECT_NE(faults.back().what.find("reaches it through UI Root/Tips/Dialog"), std::string::npos) << faults.back().what;
    // A mask over the whole screen under the dialog takes every finger beside it: nothing goes through.
    Sprite(dialog, "Mask", 1280, 720, {}, -1, true);
    rt.Frames(1);
    EXPECT_EQ(names(UILetThrough(dialog, rule)), "");
}

// Each list whose rows do not fit its clip is dragged by a finger on its rows and must move (and is
// put back): a list whose rows pass no drag on is a fault, one whose rows fit needs no move.
TEST_F(FingerReach, TheScrollCheckDragsEachListThatDoesNotFitAndNamesOneThatDoesNotMove) {
    auto list = [&](const std::string& name, Vector3 pos, int rows, bool passesDrag) {
        auto go = Child(panelGo(), name, pos);
        auto clip = go->AddComponent<UIPanel>();
        clip->clipping = UIPanel::Clipping::SoftClip;
        clip->SetClipSoftness({0, 0});
        clip->SetBaseClipRegion(Vector4(0, 0, 200, 200));
        clip->SetDepth(2);
        auto view = go->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        for (int i = 0; i < rows; ++i) {
            auto row = Button(go, "Row" + std::to_string(i), {0, 75.0f - 50.0f * float(i), 0}, 1, 200, 50);
            if (passesDrag) row->AddComponent<UIDragScrollView>();
        }
        return view;
    };
    auto moving = list("Moving", {-400, 0, 0}, 10, true);
    list("Stuck", {0, 0, 0}, 10, false);
    list("Fits", {400, 0, 0}, 3, false);
    rt.Frames(1);
    int dragged = 0;
    const std::vector<UIReachFault> faults = UIScrollFaults(panelGo(), &dragged);
    EXPECT_EQ(dragged, 2);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].path, "UI Root/Panel/Stuck");
    EXPECT_NE(faults[0].what.find("a finger's drag on its rows at (640, 435) moves nothing"), std::string::npos)
        << faults[0].what;
    // The check only looks: the moved list is back at its start, and stays there.
    EXPECT_NEAR(moving->transform()->localPosition().y, 0, 0.01);
    EXPECT_NEAR(moving->panel()->clipOffset().y, 0, 0.01);
    rt.Frames(30, 1.0f / 30);
    EXPECT_NEAR(moving->transform()->localPosition().y, 0, 0.01);
    // Under a pop-up's screen-wide mask the lists wait for the pop-up: no fault, nothing dragged.
    auto popup = Child(panelGo(), "Popup");
    popup->AddComponent<UIPanel>()->SetDepth(5);
    Sprite(popup, "Mask", 1280, 720, {}, 0, true);
    rt.Frames(1);
    EXPECT_TRUE(UIScrollFaults(panelGo(), &dragged).empty());
    EXPECT_EQ(dragged, 0);
}

// A list whose rows take no finger is dragged by the body of its tip when the body passes its drags
// to the list by name; a body that names no list leaves nothing of the list to drag.
TEST_F(FingerReach, ABodyPassingItsDragsToAListOutsideItMovesTheList) {
    struct Case {
        const char* name;
        float x;
        bool linked;
    };
    std::map<std::string, Ref<UIScrollView>> views;
    for (const Case& c : {Case{"Linked", -320, true}, Case{"Unlinked", 320, false}}) {
        auto tip = Child(panelGo(), c.name, {c.x, 0, 0});
        tip->AddComponent<UIPanel>()->SetDepth(5);
        auto body = Sprite(tip, "Body", 400, 400, {}, 0, true)->gameObject();
        auto pass = body->AddComponent<UIDragScrollView>();
        auto list = Child(tip, "List");
        auto clip = list->AddComponent<UIPanel>();
        clip->clipping = UIPanel::Clipping::SoftClip;
        clip->SetClipSoftness({0, 0});
        clip->SetBaseClipRegion(Vector4(0, 0, 200, 200));
        clip->SetDepth(6);
        auto view = list->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        for (int i = 0; i < 10; ++i) Sprite(list, "Row" + std::to_string(i), 200, 50, {0, 75.0f - 50.0f * float(i), 0}, 1, false);
        if (c.linked) pass->scrollView = view;
        views[c.name] = view;
    }
    rt.Frames(1);
    int dragged = 0;
    const std::vector<UIReachFault> faults = UIScrollFaults(panelGo(), &dragged);
    EXPECT_EQ(dragged, 1);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].path, "UI Root/Panel/Unlinked/List");
    EXPECT_NE(faults[0].what.find("a finger finds nothing of it to drag"), std::string::npos) << faults[0].what;
    // The drag moved the linked list and the check put it back.
    EXPECT_NEAR(views["Linked"]->transform()->localPosition().y, 0, 0.01);
}

// A collider with nothing drawn on or below it (a model's drag area) lies where its panel draws:
// above the panel's backdrop and what lower panels draw, under the widgets of its own panel.
TEST_F(FingerReach, AColliderWithNothingDrawnLiesWhereItsPanelDraws) {
    auto top = Child(root, "Top");
    top->AddComponent<UIPanel>()->SetDepth(10);
    Sprite(top, "Backdrop", 1280, 720, {}, -1, true);
    auto model = Child(top, "ModelArea", {-300, 0, 0});
    model->AddComponent<BoxCollider>()->size = Vector3(200, 300, 0);
    Button(top, "OnModel", {-300, 0, 0}, 1, 60, 60);
    rt.Frames(1);
    Ref<GameObject> hit = UICamera::ObjectAt({340, 460});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transformRef().GetPath(), "UI Root/Top/ModelArea");
    hit = UICamera::ObjectAt({340, 360});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->transformRef().GetPath(), "UI Root/Top/OnModel");
}
