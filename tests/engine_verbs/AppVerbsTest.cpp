/*
 * Runs short input scripts with "app", "ui" and "java" commands inside the test process and checks
 * what each command reaches, or the text it fails with. AppVerbs::Run loads a script, installs it,
 * runs frames and returns the failure text, while BusProbe turns each UI message it hears into a
 * line of g_heard. TapRelease does the same with a finger's tap on real boxes and counts the
 * clicks. Commands, listeners and receivers live outside the fixtures, so the commands are reset
 * before AppInputVerbs::Register and again at the end of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppInputVerbs.h"
#include "common/TimerManager.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputScript.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/sdk/JavaBridge.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "uikit/UIEventListener.h"
#include "uikit/UiFixture.h"

namespace {

// Shared by all BusProbe objects, so a test clears it before a step whose messages it wants to see
// alone.
std::vector<std::string> g_heard;

class BusProbe : public CorvEventFrame::KrellBase {
public:
    // The payload type is found by dynamic_cast, which also shows how the command typed its
    // arguments. A message with neither of these payloads leaves its id alone, as "40020" does
    // below.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        std::string line = std::to_string(msg.msgId);
        if (auto* b = dynamic_cast<MsgParams<bool>*>(&msg)) line += b->Data() ? " bool true" : " bool false";
        // The float is written as ten times its value cut to an int, so 1.5 reads as 15 and the
        // line does not depend on how floats are printed.
        if (auto* t = dynamic_cast<MsgParams<int, float, std::string>*>(&msg))
            line += " " + std::to_string(t->Data()) + " " + std::to_string(int(t->DataTwo() * 10)) + " " + t->DataThree();
        g_heard.push_back(line);
    }
};

class AppVerbs : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
    BusProbe probe;
    void SetUp() override {
        g_heard.clear();
        engine::Device::Reset();
        engine::InputCommands::Reset();
        engine::Input::Install();
        app::AppInputVerbs::Register();
        // The probe hears these two ids and no others; a test that needs another id registers its
        // own probe.
        const uint16_t ids[] = {39076, 39077};
        CorvEventFrame::UIManager::instance().RegistMsg(&probe, ids);
    }
    void TearDown() override {
        // The bus is a singleton that was given the probe's address, so the probe must be taken
        // off before the fixture is destroyed.
        CorvEventFrame::UIManager::instance().UnRegistEverywhere(&probe);
        // Replaces the receiver a test may have set, whose lambda refers to a local of the test
        // body.
        engine::sdk::JavaBridge::Instance().SetReceiver("SdkObject", {});
        engine::InputCommands::Reset();
    }
    // Runs a script to its end; the failure text ("" when it passed).
    std::string Run(const std::string& text) {
        engine::InputScript script;
        EXPECT_TRUE(script.LoadText(text));
        script.Install();
        // A script has to end within these 12 frames, waits included; a longer one fails the check
        // on finished().
        rt.Frames(12);
        EXPECT_TRUE(script.finished());
        return script.failure();
    }
};

TEST_F(AppVerbs, EachVerbInAScriptedRun) {
    int lowMemory = 0;
    engine::Device::AddLowMemoryListener([&] { ++lowMemory; });
    std::vector<std::string> fromJava;
    engine::sdk::JavaBridge::Instance().SetReceiver("SdkObject", [&](std::string_view m, std::string_view a) {
        fromJava.push_back(std::string(m) + "(" + std::string(a) + ")");
    });

    // Two levels of escaping: the C++ literal leaves \" in the script, and the script's own
    // quoting turns that into a plain quote, so the receiver gets {"code":0}.
    EXPECT_EQ(Run("app lowmemory\n"
                  "ui send 39076 true\n"
                  "ui send 39077 12 1.5 \"two words\"\n"
                  "java send SdkObject OnLoginResult \"{\\\"code\\\":0}\"\n"
                  "wait frames 2\n"),
              "");
    EXPECT_EQ(lowMemory, 1);
    // One argument arrives as a bool, three as int, float and string, and the quoted words stay
    // together as one argument.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"39076 bool true", "39077 12 15 two words"}));
    EXPECT_EQ(fromJava, (std::vector<std::string>{"OnLoginResult({\"code\":0})"}));
}

TEST_F(AppVerbs, RefusedFormsFailTheScript) {
    struct Case {
        const char* line;
        const char* why;  // part of the failure
    } cases[] = {
        {"ui send 100 true\n", "not a UI message id"},
        {"ui send 39076 1 2 3 4\n", "use: ui open"},
        {"ui open ShowPad_Active\n", "not up yet"},
        {"ui tip ToolDialogTip\n", "tips layer is not up yet"},
        {"app sleep\n", "use: app"},
        {"java send SdkObject OnX\n", "use: java send"},
        {"ui layout \"UI Root/Nothing\"\n", "ui layout: no active object"},
        {"ui below \"UI Root/Nothing\" \"UI Root/Else\"\n", "ui below: no active object"},
        {"ui rows \"UI Root/Nothing\"\n", "ui rows: no active object"},
    };
    // No GUIManager is created in this test, which is what the "not up yet" cases rely on. Each
    // line runs as a script of its own, so one failure cannot hide the next.
    for (const auto& c : cases) {
        std::string failure = Run(c.line);
        EXPECT_NE(failure.find(c.why), std::string::npos) << c.line << " -> " << failure;
    }
    // A refused "ui send" must not put a message on the bus either.
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(AppVerbs, UiOpenRunsTheNamedOpener) {
    auto go = engine::GameObject::Create("GUIManager");
    go->AddComponent<GUIManager>();
    // The opener commands depend on this instance, and adding the component is what sets it.
    ASSERT_NE(GUIManager::Instance(), nullptr);
    std::string failure = Run("ui open NoSuchOpener\n");
    EXPECT_NE(failure.find("no panel opener \"NoSuchOpener\""), std::string::npos) << failure;
    EXPECT_EQ(Run("ui open ShowPad_Active\n"), "");
}

// A loaded panel that records which show reaches it.
class ShowRecorder : public PadBase {
public:
    // The two overloads write different texts, "show on" and "show on tab 0", so a test sees which
    // one was called as well as its arguments.
    void ShowPad(bool isShow) override { shows.push_back(std::string("show ") + (isShow ? "on" : "off")); }
    void ShowPad(bool isShow, int type) override {
        shows.push_back(std::string("show ") + (isShow ? "on" : "off") + " tab " + std::to_string(type));
    }
    std::vector<std::string> shows;
};

// The prestige panel opens on its first tab, as its own method does; the welfare hall as its
// main-screen button does: the panel, then its first tab lit a few frames later.
TEST_F(AppVerbs, UiOpenOpensAPanelAsItsButtonWould) {
    auto go = engine::GameObject::Create("GUIManager");
    GUIManager* gui = go->AddComponent<GUIManager>().get();
    auto prestigeGo = engine::GameObject::Create("Pad_Prestige");
    auto prestige = prestigeGo->AddComponent<ShowRecorder>();
    auto hallGo = engine::GameObject::Create("Pad_NewWellFare");
    auto hall = hallGo->AddComponent<ShowRecorder>();
    // Marks both panels as loaded, so the openers can show them at once.
    prestige->IsDone = hall->IsDone = true;
    prestige->shows.clear();  // their Awake hid them
    hall->shows.clear();
    gui->_pad_Prestige = prestige;
    gui->_pad_NewWellFare = hall;
    // A local probe on the bus: it must be unregistered before this test returns. The checks up to
    // that call are EXPECT, which go on after a failure, where an ASSERT would leave early.
    BusProbe tabs;
    const uint16_t tabIds[] = {40020};
    CorvEventFrame::UIManager::instance().RegistMsg(&tabs, tabIds);

    EXPECT_EQ(Run("ui open ShowPad_Presige\n"), "");
    EXPECT_EQ(prestige->shows, (std::vector<std::string>{"show on tab 0"}));

    // Drops what the first opener sent, so that the check after the next Run concerns the welfare
    // hall alone.
    g_heard.clear();
    EXPECT_EQ(Run("ui open ShowPad_NewWellfare\n"), "");
    EXPECT_TRUE(g_heard.empty()) << "the tab waits for its frame-counted one-shot";
    // The frames inside Run did not fire the timer. The test moves the clock on and updates the
    // timers itself, then runs frames for the message to arrive.
    rt.clock().AdvanceReal(0.1);
    TimerManager::Main().update();
    rt.Frames(2);
    CorvEventFrame::UIManager::instance().UnRegistEverywhere(&tabs);
    EXPECT_EQ(hall->shows, (std::vector<std::string>{"show on"}));
    EXPECT_EQ(g_heard, (std::vector<std::string>{"40020"})) << "the first tab is asked for once";
}

// A finger's "ui tap" on a box whose press shows a screen-wide backdrop over it (a press-shown
// tip): the release must come up on the box, or the tap's click is lost and told as a finger's
// miss. A backdrop that takes no touch while the finger holds the box lets the click through.
class TapRelease : public UiFixture {
protected:
    void SetUp() override {
        engine::InputCommands::Reset();
        engine::Input::Install();
        app::AppInputVerbs::Register();
    }
    void TearDown() override { engine::InputCommands::Reset(); }
};

TEST_F(TapRelease, AReleaseTakenByWhatThePressShowedIsToldAndCostsTheClick) {
    // Runs the same tap twice: first the cover takes the release and the click is lost, then its
    // collider is off while the finger is down and the click arrives.
    for (const bool backdropHeldOff : {false, true}) {
        SCOPED_TRACE(backdropHeldOff ? "the backdrop takes no touch while held" : "the backdrop takes the release");
        engine::Ref<engine::GameObject> box = Sprite(panelGo(), "Box", 80, 80, {0, 0, 0}, 6, true)->gameObject();
        // Shares the box's centre and measures 2000 by 2000 against 80 by 80, so it covers any
        // point of the box a finger may press.
        engine::Ref<engine::GameObject> cover = Sprite(panelGo(), "Cover", 2000, 2000, {0, 0, 0}, 24, true)->gameObject();
        // Hidden at first, so that the press reaches the box.
        cover->SetActive(false);
        int clicks = 0;
        engine::Ref<UIEventListener> l = UIEventListener::Get(box);
        l->onClick = [&](engine::Ref<engine::GameObject>) { ++clicks; };
        l->onPress = [&, cover, backdropHeldOff](engine::Ref<engine::GameObject>, bool down) {
            cover->SetActive(down);
            // The collider is off in one case, pressed with backdropHeldOff set; on release it is
            // enabled again.
            if (auto c = cover->GetComponent<engine::BoxCollider>()) c->SetEnabled(!(down && backdropHeldOff));
        };
        engine::LogCapture cap;
        engine::InputScript script;
        ASSERT_TRUE(script.LoadText("ui tap \"UI Root/Panel/Box\"\nwait frames 3\n"));
        script.Install();
        rt.Frames(8);
        ASSERT_TRUE(script.finished());
        // A lost click is reported as a warning and does not fail the script, so both rounds end
        // without a failure text.
        EXPECT_EQ(script.failure(), "");
        const bool told = cap.ContainsAt(engine::LogLevel::Warning,
                                         "reach: UI Root/Panel/Box: a finger that pressed it and comes up in place "
                                         "reaches UI Root/Panel/Cover instead, so its tap gets no click");
        EXPECT_EQ(told, !backdropHeldOff);
        EXPECT_EQ(clicks, backdropHeldOff ? 1 : 0);
        // Both objects go before the next round, so that the path "UI Root/Panel/Box" leads to the
        // new box and not to this one.
        engine::DestroyImmediate(engine::Ref<engine::Object>(box));
        engine::DestroyImmediate(engine::Ref<engine::Object>(cover));
    }
}

}  // namespace
