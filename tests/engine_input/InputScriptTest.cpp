#include <fmt/format.h>

#include "InputFixture.h"
#include "engine/Log.h"
#include "engine/input/InputScript.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::Input;
using engine::InputScript;
using engine::KeyCode;
using Words = std::vector<std::string>;

// Records what reached the UI and in which frame; refuses paths starting with "missing".
class RecordingUi : public engine::UiDispatcher {
public:
    // One entry per accepted call: frame number, verb, path and, if there is one, an extra part.
    // "6 drag b c 5,-2" is a drag of "b c" by (5, -2) in frame 6.
    std::vector<std::string> calls;

    // A finger aimed at an object lands at (7, 8), at "elsewhere" at (30, 40); the tap, press or
    // drag itself reaches the UI as a touch.
    bool Aim(std::string_view path, engine::Vector2* point, std::string* error) override {
        *point = path == "elsewhere" ? engine::Vector2{30, 40} : engine::Vector2{7, 8};
        // The point is written even for a refused path; only the result and the error tell the
        // script that the aim failed.
        return Record("aim", path, "", error);
    }
    // Recorded as "poke" because the script's poke command arrives here, while its tap command
    // arrives as Aim. The two stay apart in the log.
    bool Tap(std::string_view path, std::string* error) override { return Record("poke", path, "", error); }
    bool Press(std::string_view path, bool pressed, std::string* error) override {
        return Record(pressed ? "press" : "release", path, "", error);
    }
    bool Drag(std::string_view path, engine::Vector2 d, std::string* error) override {
        return Record("drag", path, fmt::format("{},{}", d.x, d.y), error);
    }
    bool Type(std::string_view path, std::string_view text, std::string* error) override {
        return Record("type", path, text, error);
    }
    bool Clear(std::string_view path, std::string* error) override { return Record("clear", path, "", error); }

private:
    // Refused calls fill in the error and are not recorded, so an empty calls list means that
    // nothing was accepted, not that nothing was asked.
    bool Record(std::string_view what, std::string_view path, std::string_view extra, std::string* error) {
        if (path.starts_with("missing")) {
            *error = fmt::format("no object {}", path);
            return false;
        }
        // The separators are written even around an empty path, which is why typing with no target
        // is logged with two spaces, as "10 type  hi".
        calls.push_back(fmt::format("{} {} {}{}", engine::Time().frameCount(), what, path,
                                    extra.empty() ? "" : " " + std::string(extra)));
        return true;
    }
};

class Script : public input_test::InputFixture {
protected:
    // The base constructor clears the dispatcher, so ui is registered here, after it. TearDown
    // takes the pointer away while ui still exists; the base destructor runs only after ui is
    // gone.
    void SetUp() override { engine::SetUiDispatcher(&ui); }
    void TearDown() override { engine::SetUiDispatcher(nullptr); }

    // Loads text (must be valid) and installs it.
    void Load(std::string_view text) {
        // A failed ASSERT returns from this helper only: Install is skipped, but the calling test
        // carries on.
        ASSERT_TRUE(script.LoadText(text, "test"));
        script.Install();
    }
    // Runs frames until the script finishes (at most limit frames).
    void RunToEnd(int limit = 1000) {
        // The limit keeps a script that never finishes from hanging the test. At 1/30 s a frame,
        // the default 1000 frames are about 33 game seconds.
        for (int i = 0; i < limit && !script.finished(); ++i) rt.Frames(1, 1.0f / 30);
        ASSERT_TRUE(script.finished());
    }

    // Each frame: how many touches, then each touch's phase and position.
    void WatchTouches() {
        // Phases are printed as numbers: in the expectations below 0 is began, 1 moved and 3
        // ended. "1 1@5,0" therefore means one touch, moved, at (5, 0).
        Watch([] {
            std::string s = std::to_string(Input::touchCount());
            for (const auto& t : Input::touches())
                s += fmt::format(" {}@{},{}", int(t.phase), t.position.x, t.position.y);
            return s;
        });
    }

    RecordingUi ui;
    InputScript script;
};

TEST(ScriptWords, TokenizeQuotesEscapesAndComments) {
    struct Case {
        std::string_view line;
        std::optional<Words> want;
    };
    // An empty quoted string is still a word, while a blank or comment line gives an empty list,
    // which differs from the nullopt of a malformed line. Quotes may only open at the start of a
    // word and must be followed by a space or the end, so both ab"c" and "a"b are refused.
    const Case cases[] = {
        {"tap \"UI Root/Login Panel\"  # a comment", Words{"tap", "UI Root/Login Panel"}},
        {"type \"say \\\"hi\\\"\\n\"", Words{"type", "say \"hi\"\n"}},
        {"type \"\"", Words{"type", ""}},
        {"type \"中文 [ff0000]x[-]\"", Words{"type", "中文 [ff0000]x[-]"}},
        {"   \t# only a comment", Words{}},
        {"key press Escape\r", Words{"key", "press", "Escape"}},
        {"type \"open", std::nullopt},
        {"type \"bad \\q escape\"", std::nullopt},
        {"type ab\"c\"", std::nullopt},
        {"type \"a\"b", std::nullopt},
        {"type \"ends in backslash\\", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        auto got = InputScript::Tokenize(c.line, &error);
        EXPECT_EQ(got, c.want) << c.line;
        // A refused line must also come with a reason, since the loader logs that text for the
        // script's writer.
        if (!c.want) {
            EXPECT_FALSE(error.empty()) << c.line;
        }
    }
}

TEST(ScriptWords, CheckAcceptsEveryDocumentedFormAndNamesTheFault) {
    const std::string_view good[] = {
        "tap a/b", "tap at 10 20.5", "press at 1 2", "release x", "drag a 10 -5", "drag at 0 0 5 5 3",
        "type hello", "type into a/b hi", "key press F1", "key hold Q", "key release Q", "mouse move 1 2",
        "mouse click", "mouse down 1", "axis \"Mouse X\" 0.5", "axis h 1 0", "joystick 0.5 -1",
        "joystick 0 0 10", "wait frames 3", "wait seconds 1.5", "wait realtime 0", "wait until object a",
        "wait until object \"UI Root\" timeout 2", "expect gone a", "gui click Reload", "dump",
        "log anything at all", "quit", "clear \"UI Root/a b\"", "poke a", "poke press a", "poke release \"a b\"",
        "poke drag a 1 2", "poke drag a 1 2 3",
    };
    for (auto line : good) {
        // The error pointer is optional here: these lines all tokenize, and their faults, if any,
        // are found by Check.
        auto words = InputScript::Tokenize(line, nullptr);
        ASSERT_TRUE(words) << line;
        // Check reports success as an empty string and a fault as its text.
        EXPECT_EQ(InputScript::Check(*words), "") << line;
    }
    struct Bad {
        std::string_view line, fault;
    };
    // Each fault is only a part of the message, so the wording around it may change. The table
    // covers missing and surplus words as well as values: nan is refused as a coordinate, and
    // 99999999999 as a count because it is beyond the 32-bit int range.
    const Bad bad[] = {
        {"tpa x", "unknown command 'tpa'"},
        {"tap", "missing target"},
        {"tap at 1", "two numbers"},
        {"tap at 1 nan", "two numbers"},
        {"tap a b", "unexpected 'b'"},
        {"drag a 1", "DX DY"},
        {"drag a 1 1 0", "bad frame count"},
        {"poke at 1 2", "use: poke PATH"},
        {"poke drag a 1", "use: poke PATH"},
        {"poke drag a 1 x", "DX DY"},
        {"poke press a b", "use: poke PATH"},
        {"key press Esc", "unknown key 'Esc'"},
        {"clear", "use: clear PATH"},
        {"clear a b", "use: clear PATH"},
        {"key tap Q", "key press|hold|release"},
        {"mouse click 3", "bad mouse button"},
        {"wait frames -1", "bad frame count"},
        {"wait frames 99999999999", "bad frame count"},
        {"wait seconds -1", "bad seconds"},
        {"wait until", "missing condition"},
        {"wait until panel X", "unknown condition 'panel'"},
        {"wait until object a timeout x", "bad timeout"},
        {"dump now", "unexpected 'now'"},
        {"sdk login", "unknown command 'sdk'"},
    };
    for (const Bad& b : bad) {
        auto words = InputScript::Tokenize(b.line, nullptr);
        ASSERT_TRUE(words) << b.line;
        EXPECT_NE(InputScript::Check(*words).find(b.fault), std::string::npos)
            << b.line << " -> " << InputScript::Check(*words);
    }
}

TEST_F(Script, BadLinesAreAllLoggedWithTheirNumbersAndNothingRuns) {
    engine::LogCapture log;
    EXPECT_FALSE(script.LoadText("tap a\n\nbogus\nkey press Nope\ntype \"open\n", "session.txt"));
    EXPECT_TRUE(log.Contains("session.txt line 3: unknown command 'bogus'"));
    EXPECT_TRUE(log.Contains("session.txt line 4: unknown key 'Nope'"));
    EXPECT_TRUE(log.Contains("session.txt line 5: unterminated quote"));
    EXPECT_TRUE(log.Contains("3 bad line(s)"));
    script.Install();
    rt.Frames(3);
    EXPECT_TRUE(ui.calls.empty());
    // A file that cannot be opened is reported by the return value, as bad text is.
    EXPECT_FALSE(InputScript().LoadFile("/nonexistent/script.txt"));
}

TEST_F(Script, ActionsTakeOneFrameEachAndReachTheUi) {
    // The tap fills frames 1 and 2, so the poke comes in frame 3. The poked drag splits (10, -4)
    // over its 2 steps into (5, -2) each and, with its own press and release, takes frames 5 to 8.
    Load("tap a\npoke a\npoke press \"b c\"\npoke drag \"b c\" 10 -4 2\npoke release \"b c\"\ntype hi\n"
         "type into d/e \"x y\"\nclear \"d/e\"\n");
    RunToEnd();
    // A tap is a finger: down, then up a frame later; a poke reaches the object in one frame, a
    // poked drag presses, moves in its steps and releases the object itself.
    std::vector<std::string> want = {"1 aim a",         "3 poke a",        "4 press b c",   "5 press b c",
                                     "6 drag b c 5,-2", "7 drag b c 5,-2", "8 release b c", "9 release b c",
                                     "10 type  hi",     "11 type d/e x y", "12 clear d/e"};
    EXPECT_EQ(ui.calls, want);
    EXPECT_FALSE(script.failed());
}

TEST_F(Script, ScreenPointActionsBecomeTouchZero) {
    WatchTouches();
    // From (0, 0) to (10, 0) in 2 steps gives positions 5 and 10, and the release stays at 10. The
    // two "at" forms need no UI, so the only call is the aim of "tap a" in frame 7, after 2 frames
    // of tap and 4 of drag.
    Load("tap at 5 6\ndrag at 0 0 10 0 2\ntap a\n");
    RunToEnd();
    // began, ended, (gone), began, moved, moved, ended, then the finger on a: began, ended where it aims
    std::vector<std::string> want = {"1 0@5,6", "1 3@5,6", "1 0@0,0", "1 1@5,0", "1 1@10,0", "1 3@10,0",
                                     "1 0@7,8", "1 3@7,8", "0"};
    // Trims frames recorded after the last expected one. Taking the smaller size means a record
    // that is too short is not padded and still fails the comparison.
    seen.resize(std::min(seen.size(), want.size()));
    EXPECT_EQ(seen, want);
    EXPECT_EQ(ui.calls, std::vector<std::string>{"7 aim a"});
}

// Press, release and drag of a path are a finger's like a tap: touches where the object is aimed
// at, taken by whatever lies on top; nothing is delivered to the object itself.
TEST_F(Script, PathPressReleaseAndDragAreTouchesWhereTheObjectIsAimedAt) {
    WatchTouches();
    // Releasing the pressed path needs no new aim, so frame 2 has no call. The drag aims once, in
    // frame 3, and adds 5 to x twice, going from 7 to 12 to 17. Releasing another path aims again
    // in frame 8, and the finger comes up one frame after moving there.
    Load("press a\nrelease a\ndrag a 10 0 2\npress a\nrelease elsewhere\n");
    RunToEnd();
    // press: down at a's point; release of the pressed object: up where the finger is; the drag:
    // down, two moves, up; a release on another object: the finger moves there, then comes up.
    std::vector<std::string> want = {"1 0@7,8", "1 3@7,8", "1 0@7,8", "1 1@12,8", "1 1@17,8", "1 3@17,8",
                                     "1 0@7,8", "1 1@30,40", "1 3@30,40"};
    seen.resize(std::min(seen.size(), want.size()));
    EXPECT_EQ(seen, want);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"1 aim a", "3 aim a", "7 aim a", "8 aim elsewhere"}));
    EXPECT_FALSE(script.failed());
}

// A release with no finger held, and a press on what a finger cannot reach, fail the script.
TEST_F(Script, AReleaseWithoutAPressAndAnUnreachablePressFail) {
    for (const auto& [text, why] : {std::pair{"release a\n", "release a: no finger is held down"},
                                    std::pair{"press missing/b\n", "press missing/b: no object missing/b"},
                                    std::pair{"drag missing/c 5 5\n", "drag missing/c: no object missing/c"}}) {
        // Every case gets its own script, because a failed one is finished and would not show
        // whether the next text fails by itself.
        InputScript s;
        ASSERT_TRUE(s.LoadText(text, "test"));
        s.Install();
        for (int i = 0; i < 10 && !s.finished(); ++i) rt.Frames(1, 1.0f / 30);
        EXPECT_TRUE(s.failed()) << text;
        // Matched as a part, because the failure text starts with the script's name and line
        // number.
        EXPECT_NE(s.failure().find(why), std::string::npos) << s.failure();
    }
}

TEST_F(Script, KeysMouseAndAxesAreFedToInput) {
    // Each entry reads: Escape down, Q held, Q up, then button 1 down and up, then the scroll and
    // horizontal axes. "--U m-- s0.25 h1" is the frame where Q is released with both axes set.
    Watch([] {
        return fmt::format("{}{}{} m{}{} s{} h{}", Input::GetKeyDown(KeyCode::Escape) ? "D" : "-",
                           Input::GetKey(KeyCode::Q) ? "H" : "-", Input::GetKeyUp(KeyCode::Q) ? "U" : "-",
                           Input::GetMouseButtonDown(1) ? "D" : "-", Input::GetMouseButtonUp(1) ? "U" : "-",
                           Input::GetAxis("Mouse ScrollWheel"), Input::GetAxis("Horizontal"));
    });
    // Without a frame count, the scroll value lasts a single frame and is back to 0 in frame 4.
    // The joystick stays at 1 until "joystick 0 0", which takes effect in the frame where the
    // mouse button comes up.
    Load("key press Escape\nkey hold Q\naxis \"Mouse ScrollWheel\" 0.25\njoystick 1 0\nkey release Q\n"
         "mouse click 1\njoystick 0 0\nwait frames 1\n");
    RunToEnd();
    // Axis and joystick lines take no time: they join the key release's frame.
    std::vector<std::string> want = {"D-- m-- s0 h0", "-H- m-- s0 h0", "--U m-- s0.25 h1", "--- mD- s0 h1",
                                     "--- m-U s0 h0"};
    seen.resize(std::min(seen.size(), want.size()));
    EXPECT_EQ(seen, want);
}

TEST_F(Script, WaitsCountFramesGameSecondsAndConditions) {
    bool ready = false;
    // The condition reads the local flag by reference, so setting it in the loop is what lets the
    // wait end.
    engine::InputConditions::Register("ready", [&](const Words&, std::string*) { return ready; });
    Load("wait frames 3\ntap a\nwait seconds 1\ntap b\nwait until ready\ntap c\n");
    for (int i = 0; i < 100; ++i) {
        // Set just before the 81st frame runs (i counts from 0), so the wait ends in that same
        // frame and c is aimed at in frame 81.
        if (i == 80) ready = true;
        rt.Frames(1, 0.05f);
    }
    // An ASSERT, because the lines below index the first three entries.
    ASSERT_EQ(ui.calls.size(), 3u);
    EXPECT_EQ(ui.calls[0], "4 aim a");
    // One game second of 0.05 s frames after the tap's two frames.
    EXPECT_EQ(ui.calls[1], "26 aim b");
    EXPECT_EQ(ui.calls[2], "81 aim c");
    EXPECT_TRUE(script.finished());
}

// Calls Evaluate directly, with no script running, so each condition is checked apart from waiting
// and timeouts.
TEST_F(Script, BuiltInConditionsSeeObjectsScenesAndTheScreen) {
    engine::SceneManager::Reset();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Login"));
    auto root = engine::GameObject::Create("UI Root");
    // An inactive object counts as gone: Panel exists in the scene, yet "object" is false for it
    // and "gone" is true.
    engine::GameObject::Create("Panel", root->transform())->SetActive(false);
    // Gives the dump a known line, since the screen condition looks for its argument in the dump's
    // text.
    engine::DumpHooks::AddSection("world", 0, [](engine::DumpWriter& w) { w.Line("label \"登录\""); });
    struct Case {
        std::string_view name;
        Words args;
        bool holds;
    };
    const Case cases[] = {
        {"object", {"UI Root"}, true},       {"object", {"UI Root/Panel"}, false},
        {"gone", {"UI Root/Panel"}, true},   {"gone", {"UI Root"}, false},
        {"scene", {"Login"}, true},          {"scene", {"Fight"}, false},
        {"screen", {"label \"登录\""}, true}, {"screen", {"登出"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::InputConditions::Evaluate(c.name, c.args, &error), c.holds) << c.name << " " << c.args[0];
        // A condition that merely does not hold leaves the error empty. Only one that cannot be
        // evaluated, like the unknown name below, fills it in, which lets a wait tell "not yet"
        // from "never".
        EXPECT_EQ(error, "");
    }
    std::string error;
    EXPECT_FALSE(engine::InputConditions::Evaluate("panel", {"X"}, &error));
    EXPECT_EQ(error, "unknown condition 'panel'");
    engine::SceneManager::Reset();
}

TEST_F(Script, TimedOutWaitFailsTheScriptWithLineAndCondition) {
    engine::LogCapture log;
    engine::GameObject::Create("Root");
    Load("expect object Root\n# comment\nwait until gone Root timeout 0.5\ntap never\n");
    RunToEnd();
    EXPECT_TRUE(script.failed());
    EXPECT_EQ(script.failure(), "test line 3: timed out after 0.50 s waiting until gone Root timeout 0.5");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "test line 3: timed out"));
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(Script, FailingActionsAndConditionsStopTheScript) {
    struct Case {
        std::string_view text, failure;
        bool withUi;
    };
    const Case cases[] = {
        {"tap missing/x\ntap a\n", "test line 1: tap missing/x: no object missing/x", true},
        {"tap a\n", "test line 1: 'tap' on a UI object, but no UI dispatcher is registered", false},
        {"expect object Nowhere\ntap a\n", "test line 1: expected object Nowhere", true},
        {"expect object a b\n", "test line 1: object takes one argument", true},
    };
    for (const Case& c : cases) {
        InputScript s;
        // ui is shared by the cases, so its record is emptied for each.
        ui.calls.clear();
        engine::SetUiDispatcher(c.withUi ? &ui : nullptr);
        ASSERT_TRUE(s.LoadText(c.text, "test"));
        s.Install();
        rt.Frames(3);
        EXPECT_TRUE(s.finished()) << c.text;
        EXPECT_EQ(s.failure(), c.failure) << c.text;
        // In the cases with a second line, that "tap a" would have been recorded, so an empty list
        // shows that the script stopped at the failure.
        EXPECT_TRUE(ui.calls.empty()) << c.text;
        s.Uninstall();
    }
}

TEST_F(Script, RegisteredVerbsGuiClicksDumpsAndQuit) {
    Words sdkArgs;
    // Must come before Load, which refuses verbs it does not know. The handler gets the words
    // after the verb, with quotes already resolved: login, success and "a b".
    engine::InputCommands::Register("sdk", [&](const Words& a, std::string*) {
        sdkArgs = a;
        return true;
    });
    std::vector<std::string> dumps;
    engine::ScreenDump::SetSink([&](std::string_view t) { dumps.emplace_back(t); });
    engine::GUI::Install();
    int clicks = 0;
    engine::Runtime::AddFrameHook(engine::FramePhase::PostLateUpdate, [&] {
        // Stands in for an OnGUI pass (which the runtime runs right after this phase).
        if (engine::GUI::Button({0, 0, 10, 10}, "Reload")) ++clicks;
    });
    Load("sdk login success \"a b\"\ngui click Reload\ndump\nquit\ntap never\n");
    RunToEnd();
    EXPECT_EQ(sdkArgs, (Words{"login", "success", "a b"}));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("- button \"Reload\""), std::string::npos) << dumps[0];
    // Quitting finishes the script as a success and is passed on to the runtime; the tap after it
    // never reaches the UI.
    EXPECT_TRUE(script.quitRequested());
    EXPECT_TRUE(engine::Runtime::quitRequested());
    EXPECT_FALSE(script.failed());
    EXPECT_TRUE(ui.calls.empty());
}

}  // namespace
