/*
 * Checks the built-in UI controls and several widget helpers by operating them and reading back
 * values, callbacks and the text of the screen dump. Controls are reached either by their path
 * from UI Root through the dispatcher or by a screen point through UICamera. The fixture installs
 * the dump writers before each test body, and the tests then look for single lines in the rendered
 * dump.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/dump/ScreenDump.h"
#include "engine/input/UiDispatcher.h"
#include "engine/media/MediaDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "uikit/UIDump.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIInput.h"
#include "uikit/UIKeyNavigation.h"
#include "uikit/UIPopupList.h"
#include "uikit/UIStretch.h"

using namespace engine;

class BuiltinControlsTest : public UiFixture {
protected:
    // gtest builds a new fixture for every test, so both Install calls run once per test in the
    // same process.
    BuiltinControlsTest() {
        MediaDump::Install();
        UIDump::Install();
    }
    // A failed tap is recorded here together with the dispatcher's reason, so callers may ignore
    // the result.
    bool Tap(const std::string& path) {
        std::string error;
        bool ok = GetUiDispatcher()->Tap(path, &error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    // A plain substring search: a line can be given by its beginning alone, and its indentation
    // does not matter.
    static bool Has(const std::string& dump, const std::string& line) { return dump.find(line) != std::string::npos; }
};

TEST_F(BuiltinControlsTest, TappedByPathAndShownInTheDump) {
    std::vector<std::string> log;
    struct Case {
        const char* name;
        std::function<void(Ref<GameObject>)> setUp;
        const char* before;
        const char* after;  // the dump line after one tap
    };
    // Each set-up hangs its listeners on the shared log, so the final comparison checks both which
    // callbacks ran and their order across all the cases.
    const Case cases[] = {
        {"Btn",
         [&](Ref<GameObject> go) { go->AddComponent<Button>()->onClick.AddListener([&] { log.push_back("click"); }); },
         "- ui button", "- ui button"},
        {"Tog",
         [&](Ref<GameObject> go) {
             go->AddComponent<Toggle>()->onValueChanged.AddListener([&](bool on) { log.push_back(on ? "on" : "off"); });
         },
         "- ui toggle off", "- ui toggle on"},
        {"Off",
         [&](Ref<GameObject> go) {
             auto b = go->AddComponent<Button>();
             // The tap itself still succeeds, as Tap expects, but the listener stays silent:
             // "disabled click" must be missing from the final log.
             b->interactable = false;
             b->onClick.AddListener([&] { log.push_back("disabled click"); });
         },
         "- ui button disabled", "- ui button disabled"},
        {"Trig",
         [&](Ref<GameObject> go) {
             auto t = go->AddComponent<EventTrigger>();
             // One tap delivers the down and then the up event. The pressed object is passed in
             // the event data, which gives "down Trig" in the log.
             t->AddEntry(EventTriggerType::PointerDown, [&](const PointerEventData& d) {
                 log.push_back("down " + d.pointerPress->name());
             });
             t->AddEntry(EventTriggerType::PointerUp, [&](const PointerEventData&) { log.push_back("up"); });
             auto img = go->AddComponent<Image>();
             img->sprite = "hp";
             img->type = Image::Type::Filled;
             // Values above 1 are clamped, hence fill=1.00 in the dump.
             img->SetFillAmount(1.5f);
             img->raycastTarget = false;
             go->AddComponent<Text>()->text = "HP";
         },
         "- ui image \"hp\" fill=1.00 noraycast", "- ui text \"HP\""},
    };
    // All objects exist before the first render, so one dump serves all the "before" checks. After
    // that each tap needs a fresh render, since the dump is only a string.
    for (const auto& c : cases) c.setUp(Child(panelGo(), c.name));
    std::string dump = ScreenDump::Render();
    for (const auto& c : cases) EXPECT_TRUE(Has(dump, c.before)) << c.name << "\n" << dump;
    for (const auto& c : cases) {
        Tap(std::string("UI Root/Panel/") + c.name);
        EXPECT_TRUE(Has(ScreenDump::Render(), c.after)) << c.name;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"click", "on", "down Trig", "up"}));
}

TEST_F(BuiltinControlsTest, SliderAndInputFieldValues) {
    auto go = Child(panelGo(), "Volume");
    auto slider = go->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // Range and rounding are set before any value: 3.4 becomes 3, 3.2 becomes 3 again and is not
    // reported, and 40 is cut to 10. That leaves two notices and a normalized value of 10 / 10 =
    // 1.
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);  // rounds to the same value: no notice
    slider->SetValue(40);
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);

    auto field = Child(panelGo(), "Pwd")->AddComponent<InputField>();
    field->contentType = InputField::ContentType::Password;
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    std::string error;
    // The limit of 4 counts characters, not bytes: the two Chinese characters take three bytes
    // each in UTF-8, yet "ab" still fits and only "c" is dropped. Type also ends the edit, so
    // onEndEdit receives the shortened text.
    ASSERT_TRUE(GetUiDispatcher()->Type("UI Root/Panel/Pwd", "密码abc", &error)) << error;
    EXPECT_EQ(field->text(), "密码ab");
    EXPECT_EQ(ended, "密码ab");
    std::string dump = ScreenDump::Render();
    EXPECT_TRUE(Has(dump, "- ui input \"****\"")) << dump;
    EXPECT_TRUE(Has(dump, "- ui slider 10.00"));
    EXPECT_FALSE(Has(dump, "密码"));
}

TEST_F(BuiltinControlsTest, SecretInputIsMaskedInTheDumpOnly) {
    auto go = Child(panelGo(), "IDCardNum");
    auto label = Label(go, "Label", "");
    auto input = go->AddComponent<UIInput>();
    // The label shows the input's value and has a dump line of its own, so it has to be masked as
    // well as the input. Each of the 18 characters becomes one star.
    input->label = label;
    input->secret = true;
    UITools::AddWidgetCollider(go);
    input->SetValue("110101199003070011");
    EXPECT_EQ(label->text(), "110101199003070011");  // the player sees what was typed
    std::string dump = ScreenDump::Render();
    EXPECT_FALSE(Has(dump, "1101")) << dump;
    EXPECT_TRUE(Has(dump, "- input \"******************\""));
    EXPECT_TRUE(Has(dump, "- label \"******************\""));
}

TEST_F(BuiltinControlsTest, StretchStylesSizeTheWidgetToTheScreen) {
    struct Case {
        UIStretch::Style style;
        Vector2 initial;
        int w, h;
    } cases[] = {
        {UIStretch::Style::Horizontal, {1, 1}, 1280, 50},
        {UIStretch::Style::Vertical, {1, 1}, 100, 720},
        {UIStretch::Style::Both, {1, 1}, 1280, 720},
        {UIStretch::Style::FillKeepingRatio, {1000, 1000}, 1280, 1280},
        {UIStretch::Style::FitInternalKeepingRatio, {1000, 1000}, 720, 720},
    };
    // Every sprite starts at 100 x 50 on a 1280 x 720 screen. Horizontal and Vertical leave the
    // other side as it was. With a square initial size, filling takes the longer screen side
    // (1280) and fitting the shorter one (720).
    for (const auto& c : cases) {
        auto s = Sprite(panelGo(), "Bg", 100, 50);
        auto st = s->owner()->AddComponent<UIStretch>();
        st->style = c.style;
        st->initialSize = c.initial;
        rt.Frames(1);
        EXPECT_EQ(s->width(), c.w) << int(c.style);
        EXPECT_EQ(s->height(), c.h) << int(c.style);
        EXPECT_FALSE(st->enabled());  // sized once
        // Removed at once, so that no sprite of an earlier case is left on the panel.
        DestroyImmediate(s->gameObject());
    }
}

TEST_F(BuiltinControlsTest, OpenPopupSuspendsKeyNavigation) {
    auto go = Child(panelGo(), "Popup");
    auto nav = go->AddComponent<UIKeyNavigation>();
    auto popup = go->AddComponent<UIPopupList>();
    popup->AddItem("a");
    EXPECT_FALSE(popup->handleEvents());
    // The list is static and shared by all navigation components; exactly one entry means that
    // only this one is enabled.
    EXPECT_EQ(UIKeyNavigation::list().size(), 1u);
    popup->Show();
    EXPECT_TRUE(popup->handleEvents());
    EXPECT_FALSE(nav->enabled());
    EXPECT_TRUE(UIKeyNavigation::list().empty());
    // Closing has to undo what Show did, or keyboard navigation would stay off after the first
    // popup.
    popup->Close();
    EXPECT_TRUE(nav->enabled());
}

TEST_F(BuiltinControlsTest, RaycastTargetImageBlocksTapsOnTheButtonBelow) {
    auto button = Sprite(panelGo(), "Skill", 60, 60, {}, 2, true);
    int clicks = 0;
    UIEventListener::Get(button->gameObject())->onClick = [&](Ref<GameObject>) { ++clicks; };
    auto cover = Child(button->gameObject(), "CoolImage");
    // The cover has the same size as the button, so the image's flag alone decides whether a tap
    // gets through.
    cover->AddComponent<BoxCollider>()->size = Vector3(60, 60, 0);
    auto image = cover->AddComponent<Image>();
    image->type = Image::Type::Filled;

    struct Case {
        bool raycastTarget;
        int clicks;
    } cases[] = {{true, 0}, {false, 1}, {true, 1}};
    // The click count is cumulative: only the middle case adds one, and the last shows that
    // switching the flag back blocks again. The tapped point is the middle of the 1280 x 720
    // screen.
    for (const auto& c : cases) {
        image->raycastTarget = c.raycastTarget;
        UICamera::Tap(Vector2(640, 360));
        EXPECT_EQ(clicks, c.clicks) << c.raycastTarget;
    }
}
