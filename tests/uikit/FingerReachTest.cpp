// Where a scripted finger lands (Aim) and what the reach check finds of the controls of a panel:
// no collider, a centre off the screen, something else on top (a panel opened over it or a
// pop-up's mask excused), no answer to the tap (a UITapLeftOpen mark excused).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UiFixture.h"
#include "engine/input/UiDispatcher.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIButton.h"
#include "uikit/UIReach.h"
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
    // The screen-wide mask that closes a dialog lies under the dialog: a finger takes it beside it.
    Button(panelGo(), "Mask", {0, -250, 0}, 0, 1280, 200);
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
        {"UI Root/Panel/Framed", true, {450, 360}, ""},  // the collider's centre, not the widget's
        {"UI Root/Panel/Row", true, {940, 460}, ""},     // its child on top is part of it
        {"UI Root/Panel/Over", true, {640, 560}, ""},
        {"UI Root/Panel/Under", false, {640, 560}, "reaches UI Root/Panel/Over instead"},
        {"UI Root/Panel/Far", false, {1340, 360}, "lies off the 1280x720 screen"},
        {"UI Root/Panel/Bare", false, {240, 460}, "reaches nothing"},
        {"UI Root/Panel/Missing", false, {0, 0}, "no active object"},
        {"UI Root/Panel/Mask", true, {128, 30}, ""},  // near its lower-left corner, clear of the dialog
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
