/*
 * Checks that several fingers keep separate presses and that press, drag and drop events arrive in
 * order. Input comes in three ways: simulated touches handled as frames run, direct UICamera
 * calls, and InputScript text. All three end in the same UIEventListener callbacks, which append
 * to one log that the tests compare whole, so a missing, extra or reordered event fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"

using namespace engine;

// The log keeps growing through a test, so it is cleared before a second gesture is compared.
class TouchFingersTest : public UiFixture {
protected:
    std::vector<std::string> log;
    // The callbacks capture this fixture, so they must not run after it is gone.
    void Listen(Ref<GameObject> go) {
        auto l = UIEventListener::Get(go);
        l->onClick = [this](Ref<GameObject> g) { log.push_back("click " + g->name()); };
        l->onPress = [this](Ref<GameObject> g, bool p) {
            // The finger number is read inside the callback, while this touch is the current one;
            // afterwards currentTouchID may name another finger.
            log.push_back((p ? "down " : "up ") + g->name() + " #" + std::to_string(UICamera::currentTouchID));
        };
        l->onDragOver = [this](Ref<GameObject> g, Ref<GameObject> d) { log.push_back("over " + g->name() + " " + d->name()); };
        l->onDragOut = [this](Ref<GameObject> g, Ref<GameObject> d) { log.push_back("out " + g->name() + " " + d->name()); };
        // g receives the drop and d is the dragged object, so the names are written in reverse: A
        // dropped on C logs "drop A on C".
        l->onDrop = [this](Ref<GameObject> g, Ref<GameObject> d) { log.push_back("drop " + d->name() + " on " + g->name()); };
    }
    // Turns an offset from the screen centre into screen pixels: (-400, -200) becomes (240, 160),
    // the point the scripts below use for the joystick.
    static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }
};

TEST_F(TouchFingersTest, SecondFingerTapsWhileTheFirstHoldsTheJoystick) {
    auto stick = Sprite(panelGo(), "Joystick", 100, 100, {-400, -200, 0}, 1, true);
    auto button = Sprite(panelGo(), "Skill", 60, 60, {400, -200, 0}, 1, true);
    Listen(stick->gameObject());
    Listen(button->gameObject());
    Input::Install();

    Input::SimulateTouchBegin(0, Screen(-400, -200));
    rt.Frames(1);
    // This small move stays on the joystick: it logs no drag event, and the release still counts
    // as a click.
    Input::SimulateTouchMove(0, Screen(-380, -190));
    Input::SimulateTouchBegin(1, Screen(400, -200));
    rt.Frames(1);
    Input::SimulateTouchEnd(1);
    rt.Frames(1);
    // Lifting finger 1 must not disturb finger 0, whose touch is still there with the joystick as
    // its pressed object.
    EXPECT_EQ(UICamera::activeTouchCount(), 1);
    ASSERT_NE(UICamera::GetTouch(0), nullptr);
    EXPECT_TRUE(UICamera::GetTouch(0)->pressed == stick->gameObject());
    EXPECT_EQ(UICamera::currentTouchID, 0);  // back to the finger still down
    Input::SimulateTouchEnd(0);
    rt.Frames(1);
    // With no finger left, the current touch is cleared: the number goes to -1 and the pointer to
    // null.
    EXPECT_EQ(UICamera::currentTouchID, -1);
    EXPECT_EQ(UICamera::currentTouch, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"down Joystick #0", "down Skill #1", "up Skill #1", "click Skill",
                                             "up Joystick #0", "click Joystick"}));

    // A scripted tap by path takes a free finger and leaves the held one alone.
    log.clear();
    // These calls act at once, without a frame. Finger 0 stays down to the end of the test, and
    // the fixture's destructor resets that state.
    UICamera::TouchDown(0, Screen(-400, -200));
    EXPECT_TRUE(UICamera::TapObject(button->gameObject()));
    EXPECT_TRUE(UICamera::GetTouch(0) && UICamera::GetTouch(0)->pressed == stick->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"down Joystick #0", "down Skill #1", "up Skill #1", "click Skill"}));
}

TEST_F(TouchFingersTest, DragOverAndOutCarryTheDraggedObjectInOrder) {
    auto a = Sprite(panelGo(), "A", 100, 100, {-200, 0, 0}, 1, true);
    auto b = Sprite(panelGo(), "B", 100, 100, {0, 0, 0}, 1, true);
    auto c = Sprite(panelGo(), "C", 100, 100, {200, 0, 0}, 1, true);
    for (auto s : {a, b, c}) Listen(s->gameObject());

    // The dragged object is told about itself first ("over A A"), then each object passed gets its
    // over and out. C gets no out before the drop, and A gets no click, as the press became a
    // drag.
    UICamera::Drag(Screen(-200, 0), Screen(200, 0), 8);
    EXPECT_EQ(log, (std::vector<std::string>{"down A #0", "over A A", "out A A", "over B A", "out B A", "over C A",
                                             "up A #0", "drop A on C"}));

    // A button that highlights on drag shows pressed while a drag is over it.
    auto button = b->owner()->AddComponent<UIButton>();
    button->dragHighlight = true;
    UICamera::TouchDown(Screen(-200, 0));
    // Steps of 50 from -150 end at 0, the centre of B, which spans -50 to 50.
    for (int x = -150; x <= 0; x += 50) UICamera::TouchMove(Screen(float(x), 0));
    EXPECT_EQ(button->state(), UIButtonColor::State::Pressed);
    UICamera::TouchMove(Screen(200, 0));
    EXPECT_EQ(button->state(), UIButtonColor::State::Normal);
    UICamera::TouchUp(Screen(200, 0));
}

TEST_F(TouchFingersTest, TouchVerbDrivesEachFingerInAScriptedRun) {
    auto stick = Sprite(panelGo(), "Joystick", 100, 100, {-400, -200, 0}, 1, true);
    auto button = Sprite(panelGo(), "Skill", 60, 60, {400, -200, 0}, 1, true);
    Listen(stick->gameObject());
    Listen(button->gameObject());
    Input::Install();
    InputScript script;
    // Script coordinates are screen pixels: 1040 160 is the Skill button at 640 + 400, 360 - 200.
    ASSERT_TRUE(script.LoadText("touch down 0 240 160\n"
                                "touch move 0 250 170\n"
                                "touch down 1 1040 160\n"
                                "touch up 1 1040 160\n"
                                "touch up 0 250 170\n"));
    script.Install();
    rt.Frames(10);
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(script.failed()) << script.failure();
    EXPECT_EQ(log, (std::vector<std::string>{"down Joystick #0", "down Skill #1", "up Skill #1", "click Skill",
                                             "up Joystick #0", "click Joystick"}));

    // In turn: a finger number of 10, a missing coordinate, an unknown action and a finger that is
    // not a number. Check must return a message for each.
    for (const char* bad : {"touch down 10 1 1", "touch down 0 1", "touch hold 0 1 1", "touch down x 1 1"})
        EXPECT_FALSE(InputScript::Check(*InputScript::Tokenize(bad, nullptr)).empty()) << bad;

    // A tap at a point while a finger holds the joystick comes from another finger.
    log.clear();
    // Finger 0 is held, so the tap is logged as #1 and the joystick's press lasts until its own
    // touch up.
    InputScript both;
    ASSERT_TRUE(both.LoadText("touch down 0 240 160\n"
                              "tap at 1040 160\n"
                              "touch up 0 240 160\n"));
    both.Install();
    rt.Frames(8);
    EXPECT_FALSE(both.failed()) << both.failure();
    EXPECT_EQ(log, (std::vector<std::string>{"down Joystick #0", "down Skill #1", "up Skill #1", "click Skill",
                                             "up Joystick #0", "click Joystick"}));
    both.Uninstall();

    InputScript lost;
    // Lifting a finger that was never put down is valid text, so loading succeeds and the script
    // fails only when it runs.
    ASSERT_TRUE(lost.LoadText("touch up 3 10 10\n"));
    lost.Install();
    rt.Frames(2);
    EXPECT_TRUE(lost.failed());
}
