/*
 * Drives UICamera the way a player would and checks what reaches the widgets. Fingers come in as
 * screen points, as objects, as paths through the UiDispatcher, or as simulated engine input that
 * the camera picks up once frames run. Handlers write what they receive into a log, a counter or a
 * list, which each test compares with the expected order or total. The engine's Input is static
 * and shared, so tests that feed it call Reset and Install first and Reset again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/UiDispatcher.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "engine/media/AudioSource.h"
#include "uikit/UIPlaySound.h"
#include "uikit/UIPopupList.h"
#include "uikit/UIToggle.h"

using namespace engine;

// All listening objects write into one log, so a test can compare the order of events across
// several objects and not just within one.
class UIInputDispatchTest : public UiFixture {
protected:
    std::vector<std::string> log;
    // The handlers capture the fixture, so they may only fire while it lives. Drag, hover and
    // scroll are not logged: a test that wants them sets the handler on the same listener, got
    // again through UIEventListener::Get, and the three set here stay in place.
    void Listen(Ref<GameObject> go) {
        auto l = UIEventListener::Get(go);
        l->onClick = [this](Ref<GameObject> g) { log.push_back("click " + g->name()); };
        l->onPress = [this](Ref<GameObject> g, bool p) { log.push_back((p ? "down " : "up ") + g->name()); };
        // The first argument is the object dropped on and receives the event, the second is the
        // dragged one, hence "drop Item on Slot".
        l->onDrop = [this](Ref<GameObject> g, Ref<GameObject> d) { log.push_back("drop " + d->name() + " on " + g->name()); };
    }
    // Screen point of a UI point (the root is at the screen centre, one pixel per unit).
    static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }
};

TEST_F(UIInputDispatchTest, TheWidgetOnTopReceivesTheTap) {
    auto back = Sprite(panelGo(), "Back", 200, 200, {}, 1, true);
    auto front = Sprite(panelGo(), "Front", 50, 50, {20, 0, 0}, 5, true);
    Listen(back->gameObject());
    Listen(front->gameObject());
    // Back spans -100 to 100 and Front -5 to 45, so x = 20 lies on both and Front's depth 5 beats
    // Back's 1. The next point, -80, lies on Back alone, and 300 on neither, which makes Tap
    // return false.
    EXPECT_TRUE(UICamera::Tap(Screen(20, 0)));
    EXPECT_TRUE(UICamera::Tap(Screen(-80, 0)));
    EXPECT_FALSE(UICamera::Tap(Screen(300, 0)));
    EXPECT_EQ(log, (std::vector<std::string>{"down Front", "up Front", "click Front", "down Back", "up Back",
                                             "click Back"}));
    // A higher panel wins over a widget depth.
    auto top = Child(root, "Top")->AddComponent<UIPanel>();
    top->SetDepth(3);
    // Cover's own depth of 0 is below both Back's and Front's, so only the depth of its panel can
    // bring it to the top.
    auto cover = Sprite(top->gameObject(), "Cover", 300, 300, {}, 0, true);
    Listen(cover->gameObject());
    log.clear();
    UICamera::Tap(Screen(20, 0));
    EXPECT_EQ(log.back(), "click Cover");
    // The hit outlasts the tap: lastHit can still be read after the click has been delivered.
    EXPECT_EQ(UICamera::lastHit.gameObject, cover->gameObject());
}

TEST_F(UIInputDispatchTest, ClippedOutWidgetsAndDisabledCollidersAreNotHit) {
    panel->clipping = UIPanel::Clipping::SoftClip;
    // The region is a centre and a size, so it shows -50 to 50. In lies wholly inside it; Out
    // spans 180 to 220 and is cut off entirely, though its collider is on.
    panel->SetBaseClipRegion({0, 0, 100, 100});
    auto inside = Sprite(panelGo(), "In", 40, 40, {0, 0, 0}, 0, true);
    auto outside = Sprite(panelGo(), "Out", 40, 40, {200, 0, 0}, 0, true);
    Listen(inside->gameObject());
    Listen(outside->gameObject());
    EXPECT_FALSE(UICamera::Tap(Screen(200, 0)));
    // In stands in the middle of the clip, so the miss that follows can only come from its
    // collider being off.
    inside->owner()->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(UICamera::Tap(Screen(0, 0)));
    EXPECT_TRUE(log.empty());
}

TEST_F(UIInputDispatchTest, DragStartsPastTheThresholdAndDropsOnTheTarget) {
    auto item = Sprite(panelGo(), "Item", 40, 40, {-100, 0, 0}, 1, true);
    auto slot = Sprite(panelGo(), "Slot", 40, 40, {100, 0, 0}, 1, true);
    Listen(item->gameObject());
    Listen(slot->gameObject());
    float dragged = 0;
    UIEventListener::Get(item->gameObject())->onDrag = [&](Ref<GameObject>, Vector2 d) { dragged += d.x; };
    // The finger travels 200 px, from -100 to 100. The 40 that start the drag are not reported, so
    // the handler's sum is 160.
    UICamera::Drag(Screen(-100, 0), Screen(100, 0), 10);
    // The first 40 px only start the drag; then every step reaches the object.
    EXPECT_FLOAT_EQ(dragged, 160);
    // Item gets its release before Slot hears of the drop, and there is no click, because the
    // press turned into a drag.
    EXPECT_EQ(log, (std::vector<std::string>{"down Item", "up Item", "drop Item on Slot"}));
}

TEST_F(UIInputDispatchTest, ButtonsTogglesAndPathsThroughTheScriptedDispatcher) {
    auto btn = Sprite(panelGo(), "BtnOk", 80, 40, {0, 0, 0}, 1, true);
    auto button = btn->owner()->AddComponent<UIButton>();
    int clicks = 0;
    EventDelegate::Add(button->onClick, EventDelegate([&] {
        ++clicks;
        // UIButton::current is checked inside the handler because it names the button whose
        // onClick is running.
        EXPECT_EQ(UIButton::current, button.get());
    }));
    auto tog = Sprite(panelGo(), "Tog", 40, 40, {200, 0, 0}, 1, true);
    auto toggle = tog->owner()->AddComponent<UIToggle>();
    rt.Frames(1);
    UiDispatcher* d = GetUiDispatcher();
    ASSERT_NE(d, nullptr);
    std::string error;
    EXPECT_TRUE(d->Tap("UI Root/Panel/BtnOk", &error));
    EXPECT_TRUE(d->Tap("UI Root/Panel/Tog", &error));
    // One error string serves all these calls, and the toggle's tap must not count as a click of
    // the button, so clicks is 1.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle->value());
    // Press and release by path click too; a drag in between does not.
    EXPECT_TRUE(d->Press("UI Root/Panel/BtnOk", true, &error));
    EXPECT_TRUE(d->Press("UI Root/Panel/BtnOk", false, &error));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(d->Press("UI Root/Panel/BtnOk", true, &error));
    // 60 px is more than the 40 that start a drag, so the release after it is no click and the
    // count stays at 2.
    EXPECT_TRUE(d->Drag("UI Root/Panel/BtnOk", {60, 0}, &error));
    EXPECT_TRUE(d->Press("UI Root/Panel/BtnOk", false, &error));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(d->Tap("UI Root/Panel/Missing", &error));
    // A failed call names the path it could not find, so a script's author can see which step went
    // wrong.
    EXPECT_NE(error.find("Missing"), std::string::npos);
    // A disabled button takes no clicks.
    button->SetIsEnabled(false);
    UICamera::TapObject(btn->gameObject());
    EXPECT_EQ(clicks, 2);
    rt.Frames(20);  // the state colour tweens in over 0.2 s
    // The comparison is exact, so it holds only once the tween has ended; with too few frames the
    // colour would still lie between the two states.
    EXPECT_EQ(btn->color(), button->disabledColor);
    button->SetIsEnabled(true);
    rt.Frames(20);
    EXPECT_EQ(btn->color(), Color::white());
}

TEST_F(UIInputDispatchTest, EngineTouchesReachTheCamera) {
    auto btn = Sprite(panelGo(), "Btn", 80, 40, {0, 0, 0}, 1, true);
    Listen(btn->gameObject());
    Input::Reset();
    Input::Install();
    // Begin and end are both fed before a frame runs, so this also covers a tap shorter than a
    // frame: down, up and click must all still arrive.
    Input::SimulateTouchBegin(0, Screen(0, 0));
    Input::SimulateTouchEnd(0);
    rt.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"down Btn", "up Btn", "click Btn"}));
    float scrolled = 0;
    UIEventListener::Get(btn->gameObject())->onScroll = [&](Ref<GameObject>, float d) { scrolled += d; };
    // The wheel goes to what lies under the mouse, so the pointer has to be over Btn before the
    // axis moves.
    Input::SimulateMouseMove(Screen(0, 0));
    Input::SimulateAxis("Mouse ScrollWheel", 0.5f);
    rt.Frames(1);
    // The handler adds up what it gets, so 0.5 also shows that the wheel's move was delivered just
    // once.
    EXPECT_FLOAT_EQ(scrolled, 0.5f);
    Input::Reset();
}

TEST_F(UIInputDispatchTest, InputsTakeTypedTextWithinTheirLimit) {
    auto field = Sprite(panelGo(), "Name", 200, 40, {}, 1, true);
    auto input = field->owner()->AddComponent<UIInput>();
    input->label = Label(field->gameObject(), "Label", "");
    input->SetDefaultText("请输入");
    input->characterLimit = 4;
    std::vector<std::string> submitted;
    EventDelegate::Add(input->onSubmit, EventDelegate([&] { submitted.push_back(UIInput::current->value()); }));
    rt.Frames(1);
    // With an empty value the label shows the default text, while the value itself stays empty.
    EXPECT_EQ(input->label->text(), "请输入");
    EXPECT_FALSE(UICamera::TypeText("x"));  // nothing selected
    UICamera::TapObject(field->gameObject());
    EXPECT_TRUE(input->isSelected());
    UICamera::TypeText("ab");
    // The limit counts characters, not bytes: two are taken by "ab", so two of these three fit and
    // the last is dropped.
    UICamera::TypeText("中文字");
    EXPECT_EQ(input->value(), "ab中文");
    UICamera::SubmitInput();
    EXPECT_EQ(submitted, std::vector<std::string>{"ab中文"});
    // Engine text input: a line break submits.
    input->SetValue("");
    Input::Reset();
    Input::Install();
    // The field is still selected from the tap above, so the engine's text goes to it; the line
    // break submits "hi" and does not become part of the value.
    Input::SimulateText("hi\n");
    rt.Frames(1);
    EXPECT_EQ(submitted, (std::vector<std::string>{"ab中文", "hi"}));
    Input::Reset();
    input->validation = UIInput::Validation::Integer;
    input->SetValue("");
    // The Integer rule drops only the letter; the leading minus and the digits on both sides of it
    // stay.
    UICamera::TypeText("-12a3");
    EXPECT_EQ(input->value(), "-123");
}

TEST_F(UIInputDispatchTest, PopupListChoosesByTappingAnItem) {
    auto go = Sprite(panelGo(), "Popup", 100, 30, {}, 1, true)->gameObject();
    auto list = go->AddComponent<UIPopupList>();
    list->items = {"一", "二", "三"};
    std::vector<std::string> seen;
    EventDelegate::Add(list->onChange, EventDelegate([&] { seen.push_back(UIPopupList::current->value()); }));
    rt.Frames(1);
    // Without any pick the first item is the value. The handler was added before the frame ran,
    // and the final check on seen shows that this default raised no onChange.
    EXPECT_EQ(list->value(), "一");
    UICamera::TapObject(go);
    ASSERT_TRUE(list->isOpen());
    UICamera::TapObject(list->ItemObject("三"));
    EXPECT_EQ(list->value(), "三");
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(seen, std::vector<std::string>{"三"});
}

// A finger's press on a row and its release a few frames later pick that row: the column
// stays open while the row is pressed. Of two rows with one text, the second one's data is had.
TEST_F(UIInputDispatchTest, AFingerHeldOnAPopupRowPicksThatRowAmongNamesakes) {
    auto go = Sprite(panelGo(), "Popup", 100, 30, {}, 1, true)->gameObject();
    auto list = go->AddComponent<UIPopupList>();
    list->AddItem("甲", 1);
    list->AddItem("甲", 2);
    int changes = 0;
    EventDelegate::Add(list->onChange, EventDelegate([&] { ++changes; }));
    rt.Frames(1);
    // The data is a std::any, so the cast must name the exact type that was added, an int; another
    // type would throw.
    ASSERT_EQ(std::any_cast<int>(list->data()), 1);
    UICamera::Tap(Screen(0, 0));
    ASSERT_TRUE(list->isOpen());
    // The rows lie 24 apart under the list's middle: the second at -36.
    UICamera::TouchDown(Screen(0, -36));
    rt.Frames(3);
    ASSERT_TRUE(list->isOpen()) << "the pressed row keeps the column";
    UICamera::TouchUp(Screen(0, -36));
    EXPECT_FALSE(list->isOpen());
    // Both rows read the same, so the value's text does not change here; onChange fires all the
    // same, since the pick is judged by row.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->selectedIndex(), 1u);
    EXPECT_EQ(std::any_cast<int>(list->data()), 2);
    // A press elsewhere closes the column without a pick.
    UICamera::Tap(Screen(0, 0));
    ASSERT_TRUE(list->isOpen());
    UICamera::TouchDown(Screen(300, 300));
    rt.Frames(2);
    UICamera::TouchUp(Screen(300, 300));
    EXPECT_FALSE(list->isOpen());
    // Closing without a pick leaves the count at 1.
    EXPECT_EQ(changes, 1);
}

TEST_F(UIInputDispatchTest, ClickSoundsPlayThroughTheUiSource) {
    auto btn = Sprite(panelGo(), "Btn", 80, 40, {}, 1, true);
    auto sound = btn->owner()->AddComponent<UIPlaySound>();
    sound->audioClip = std::make_shared<AudioClip>("chuangjuebutton", 0.5f);
    sound->trigger = UIPlaySound::Trigger::OnClick;
    UICamera::Tap(Screen(0, 0));
    // The sound is a one-shot on the AudioSource of the camera's object, not on the button.
    auto source = camera->owner()->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->oneShotCount(), 1);
    UICamera::Tap(Screen(300, 300));  // nothing there
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(UIInputDispatchTest, APressHoversThePressedObjectUntilItsRelease) {
    auto a = Sprite(panelGo(), "A", 50, 50, {-100, 0, 0}, 1, true);
    auto b = Sprite(panelGo(), "B", 50, 50, {100, 0, 0}, 1, true);
    for (auto go : {a->gameObject(), b->gameObject()}) {
        Listen(go);
        UIEventListener::Get(go)->onHover = [this](Ref<GameObject> g, bool h) {
            log.push_back((h ? "over " : "out ") + g->name());
        };
    }
    UICamera::Tap(Screen(-100, 0));
    // Hovering encloses the press: it begins before the down and ends only after the click.
    EXPECT_EQ(log, (std::vector<std::string>{"over A", "down A", "up A", "click A", "out A"}));
    // Pressed on A and released over B: A alone hovers, and nothing is clicked.
    log.clear();
    UICamera::TouchDown(Screen(-100, 0));
    UICamera::TouchUp(Screen(100, 0));
    EXPECT_EQ(log.front(), "over A");
    EXPECT_EQ(log.back(), "out A");
    // Neither count can be negative, so a sum of 0 means that both events are absent.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click A") + std::count(log.begin(), log.end(), "over B"), 0);
    // A tap delivered by path hovers the same way.
    log.clear();
    UICamera::TapObject(b->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"over B", "down B", "up B", "click B", "out B"}));
}

// The editing keys of the selected input, fed as the engine's keys (a script's "key press").
TEST_F(UIInputDispatchTest, BackspaceAndDeleteEditAroundTheCaretOfTheSelectedInput) {
    using K = KeyCode;
    // One row of the table: the keys are pressed one at a time, then the text is typed in one go,
    // and value, caret and number of onChange calls are compared.
    struct Case {
        const char* value;
        std::vector<K> keys;
        const char* typed;  // typed after the keys ("" for none)
        int limit;
        const char* want;
        int caret;  // UTF-16 units
        int changes;
    };
    // The caret starts at the end of the value. "a😀b" is four units, so the caret goes from 4 to 3
    // with one left arrow, and Backspace takes units 1 and 2 and leaves it at 1. Arrows stop at
    // either end, and a key that removes nothing raises no change. A limit of 0 means none. With
    // limit 4, typing "cxy" into "abd" before the d takes the c alone: "abcd", caret 3, one
    // change.
    const Case cases[] = {
        {"player01", {K::Backspace}, "", 0, "player0", 7, 1},
        {"player01player01", std::vector<K>(8, K::Backspace), "", 0, "player01", 8, 8},
        {"ab中文", {K::Backspace}, "", 0, "ab中", 3, 1},
        // A character outside the basic plane is two units and goes as one.
        {"a😀b", {K::LeftArrow, K::Backspace}, "", 0, "ab", 1, 1},
        {"a😀b", {K::LeftArrow, K::LeftArrow, K::Delete}, "", 0, "ab", 1, 1},
        {"abc", {K::LeftArrow, K::LeftArrow, K::Delete}, "", 0, "ac", 1, 1},
        {"abc", {K::Delete}, "", 0, "abc", 3, 0},
        {"", {K::Backspace, K::Delete}, "", 0, "", 0, 0},
        {"abc", {K::LeftArrow, K::LeftArrow, K::LeftArrow, K::LeftArrow, K::Backspace, K::Delete}, "", 0, "bc", 0, 1},
        {"abc", {K::LeftArrow, K::LeftArrow, K::RightArrow, K::RightArrow, K::RightArrow, K::Backspace}, "", 0, "ab", 2, 1},
        // Typing goes in at the caret; the limit drops what has no room.
        {"ad", {K::LeftArrow}, "bc", 0, "abcd", 3, 1},
        {"abcd", {K::LeftArrow, K::LeftArrow}, "x", 4, "abcd", 2, 0},
        {"abd", {K::LeftArrow}, "cxy", 4, "abcd", 3, 1},
        // Other keys leave the text alone.
        {"abc", {K::A, K::Space, K::Return}, "", 0, "abc", 3, 0},
    };
    Input::Reset();
    Input::Install();
    // A frame runs after the key goes down and another after it comes up, so eight Backspaces in a
    // row arrive as eight presses and not as one held key.
    auto press = [&](K key) {
        Input::SimulateKeyDown(key);
        rt.Frames(1);
        Input::SimulateKeyUp(key);
        rt.Frames(1);
    };
    for (const Case& c : cases) {
        auto field = Sprite(panelGo(), "Field", 200, 40, {}, 1, true);
        auto input = field->owner()->AddComponent<UIInput>();
        // The value is set before the handler is added, so the change count covers only the keys
        // and the typing.
        input->SetValue(c.value);
        input->characterLimit = c.limit;
        int changes = 0;
        EventDelegate::Add(input->onChange, EventDelegate([&] { ++changes; }));
        UICamera::TapObject(field->gameObject());
        ASSERT_TRUE(input->isSelected());
        for (K key : c.keys) press(key);
        if (*c.typed) UICamera::TypeText(c.typed);
        EXPECT_EQ(input->value(), c.want) << c.value;
        EXPECT_EQ(input->caret(), c.caret) << c.value;
        EXPECT_EQ(changes, c.changes) << c.value;
        // The selection is dropped before the field is destroyed, so no destroyed object stays
        // selected. The field must go at once, because the next case puts its own at the same
        // spot.
        UICamera::SetSelectedObject({});
        DestroyImmediate(field->gameObject());
    }
    // An input that is not selected takes no keys.
    auto field = Sprite(panelGo(), "Other", 200, 40, {}, 1, true);
    auto input = field->owner()->AddComponent<UIInput>();
    input->SetValue("abc");
    // This field was never tapped, and the last case left nothing selected, so the key has no
    // input to edit.
    press(K::Backspace);
    EXPECT_EQ(input->value(), "abc");
    Input::Reset();
}

// The script's "clear PATH": the remembered text goes, the input is selected, and typing then
// replaces rather than appends; fields that take no text refuse it with a reason.
TEST_F(UIInputDispatchTest, ClearEmptiesTheInputAtAPathAndSelectsIt) {
    auto field = Sprite(panelGo(), "Account", 200, 40, {}, 1, true);
    auto input = field->owner()->AddComponent<UIInput>();
    input->label = Label(field->gameObject(), "Label", "");
    input->SetDefaultText("请输入账号");
    input->SetValue("player01");
    rt.Frames(1);
    std::string error;
    UiDispatcher* d = GetUiDispatcher();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Clear("UI Root/Panel/Account", &error)) << error;
    EXPECT_EQ(input->value(), "");
    EXPECT_TRUE(input->isSelected());
    // The emptied input falls back to its default text, as a field that was never filled does.
    EXPECT_EQ(input->label->text(), "请输入账号");
    ASSERT_TRUE(d->Type("UI Root/Panel/Account", "player01", &error)) << error;
    EXPECT_EQ(input->value(), "player01");
    // The label exists but carries no input, while the next path names no object at all; the two
    // failures give different reasons.
    EXPECT_FALSE(d->Clear("UI Root/Panel/Account/Label", &error));
    EXPECT_NE(error.find("no input at"), std::string::npos) << error;
    EXPECT_FALSE(d->Clear("UI Root/Panel/Nothing", &error));
    EXPECT_NE(error.find("no active object"), std::string::npos) << error;
}
