/*
 * Drives the developer overlays and the data dump through a simulated runtime and checks what they
 * draw, report or write. Components are attached to fresh game objects, frames are run, and the
 * tests then search the recorded GUI items or click a button by its text. The capture and scene
 * tools reach the game through callbacks set on the class, so these outlive a test body and have
 * to be cleared after it. Tests that need files point the global data folder into the temp
 * directory and put it back at the end.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/DebugTrace.h"
#include "common/SceneTestTools.h"
#include "common/ScreenCaptureHelp.h"
#include "engine/Paths.h"
#include "engine/dump/GUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"

namespace {

class DebugToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GUI::Reset();
        engine::GUI::Install();
    }
    // The services and targets may hold lambdas that capture locals of the finished test body by
    // reference, so they are dropped here before anything can call them again.
    void TearDown() override {
        ScreenCaptureHelp::SetServices({});
        SceneTestTools::SetTargets(nullptr);
        engine::GUI::Reset();
    }
    // Compares the whole text, so a label with a number in it must be given with that exact
    // number.
    static bool HasItem(std::string_view text) {
        for (const auto& i : engine::GUI::items())
            if (i.text == text) return true;
        return false;
    }
    // The dump appends to a file of the writable data folder: a fresh one for the body.
    template <class F>
    static void InFreshDataFolder(F body) {
        // The process id keeps test processes that run side by side out of each other's folder.
        const auto folder = std::filesystem::temp_directory_path() / ("dump_fresh_" + std::to_string(::getpid()));
        const auto previous = engine::paths::DataFolder();
        std::filesystem::create_directories(folder);
        engine::paths::SetDataFolder(folder);
        body();
        // The old folder is set again before the deletion, so the global path does not name a
        // removed directory.
        engine::paths::SetDataFolder(previous);
        std::filesystem::remove_all(folder);
    }
    // Being a member, the runtime exists before SetUp and until after TearDown, so both run with
    // it alive.
    engine::testing::RuntimeFixture rt;
};

}  // namespace

TEST_F(DebugToolsTest, FpsLabelShowsTheLastMeasurement) {
    engine::GameObject::Create("dbg")->AddComponent<DebugScreen>();
    // 70 frames of 1/50 s make 1.4 s of game time at a nominal 50 frames per second, so the
    // measured rate must lie close to 50.
    rt.Frames(70, 1.0f / 50);
    EXPECT_GE(DebugScreen::LastFps(), 45);
    EXPECT_LE(DebugScreen::LastFps(), 51);
    EXPECT_TRUE(HasItem("fps: " + std::to_string(DebugScreen::LastFps())));
    // The edges are what matters: 40 is still red, 41 and 50 are yellow, 51 is green.
    EXPECT_STREQ(DebugScreen::FpsColour(40), "red");
    EXPECT_STREQ(DebugScreen::FpsColour(45), "yellow");
    EXPECT_STREQ(DebugScreen::FpsColour(60), "green");
    EXPECT_STREQ(DebugScreen::FpsColour(41), "yellow");
    EXPECT_STREQ(DebugScreen::FpsColour(50), "yellow");
    EXPECT_STREQ(DebugScreen::FpsColour(51), "green");
    // The drawn label carries the colour of the rate it shows.
    const engine::GUI::Item* fps = nullptr;
    // Keeps the last matching item. The pointer leads into the GUI's own list, so it is used
    // before another frame runs.
    for (const auto& i : engine::GUI::items())
        if (i.text.starts_with("fps: ")) fps = &i;
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->colour, DebugScreen::FpsColour(DebugScreen::LastFps()));
    EXPECT_NE(fps->colour, "");
}

TEST_F(DebugToolsTest, DeveloperComponentsAreAddedByTypeName) {
    auto go = engine::GameObject::Create("dev");
    for (const char* name : {"DebugScreen", "ScreenCaptureHelp"}) {
        engine::Component* c = engine::TypeRegistry::AddComponentByName(*go, name);
        ASSERT_NE(c, nullptr) << name;
    }
    // Looking the component up by its C++ type shows that the name led to the right class and not
    // just to some component.
    EXPECT_NE(go->GetComponent<DebugScreen>(), nullptr);
    EXPECT_NE(go->GetComponent<ScreenCaptureHelp>(), nullptr);
}

namespace {
// A type the dump has no text form for, so its type name is written instead.
struct Opaque {};
}  // namespace

TEST_F(DebugToolsTest, DumpWritesEachValueByItsOwnText) {
    auto base = std::filesystem::temp_directory_path() / ("dump_" + std::to_string(::getpid()));
    auto oldData = engine::paths::DataFolder();
    engine::paths::SetDataFolder(base);
    std::filesystem::create_directories(base);
    DebugTrace::Dict inner;
    // The static type of each argument decides how it is written: 7u gives a uint, and std::string
    // is spelled out because a bare literal would be stored as a const char*.
    inner.Set("a", 5);
    inner.Set("b", 7u);
    inner.Set("c", std::string("x"));
    inner.Set("d", true);
    inner.Set("e", int64_t(-12));
    inner.Set("f", 2.5);
    inner.Set("g", Opaque{});
    DebugTrace::Dict dump;
    dump.Set("cmd1", inner);
    const std::string text = DebugTrace::LogData(dump);
    // int, uint, string and bool carry a type prefix, and a bool reads True; int64_t and double
    // are written as the bare number.
    EXPECT_EQ(text,
              "{cmd:cmd1, \n"
              "    a=>(int)5\n    b=>(uint)7\n    c=>(string)x\n    d=>(bool)True\n"
              "    e=>-12\n    f=>2.5\n    g=>(anonymous namespace)::Opaque\n\n}\n");
    // The top level has to be a Dict: a lone int produces no text at all.
    EXPECT_EQ(DebugTrace::LogData(std::any(3)), "");
    engine::paths::SetDataFolder(oldData);
    std::filesystem::remove_all(base);
}

// Entries come out in the order they were added, not sorted by key; a nested map keeps its own.
TEST_F(DebugToolsTest, DumpKeepsTheOrderEntriesWereAddedIn) {
    InFreshDataFolder([] {
        DebugTrace::Dict inner;
        inner.Set("zeta", 1);
        inner.Set("alpha", 2);
        DebugTrace::Dict dump;
        dump.Set("second", inner);
        dump.Set("first", std::string("not a map"));
        // An entry whose value is not a Dict still gets its header and closing brace, but the
        // value itself is left out, and so is the blank line that ends a nested map.
        EXPECT_EQ(DebugTrace::LogData(dump), "{cmd:second, \n    zeta=>(int)1\n    alpha=>(int)2\n\n}\n{cmd:first, \n}\n");
    });
}

TEST_F(DebugToolsTest, CaptureButtonsTurnTheCameraAndHideTheUi) {
    std::vector<ScreenCaptureHelp::ViewParam> views;
    std::vector<bool> ui;
    ScreenCaptureHelp::Services s;
    s.playerYaw = [] { return std::optional<float>(30); };
    s.freeCamera = [] { return std::optional<ScreenCaptureHelp::CameraState>({{12, 45, 8, engine::Vector3(0, 1.5f, 0)}}); };
    s.changeView = [&](const ScreenCaptureHelp::ViewParam& v) { views.push_back(v); };
    s.showUI = [&](bool show) { ui.push_back(show); };
    ScreenCaptureHelp::SetServices(s);
    auto help = engine::GameObject::Create("cap")->AddComponent<ScreenCaptureHelp>();

    help->ChangeViewToNormal();  // no normal view saved yet
    EXPECT_TRUE(views.empty());
    rt.Frames(1);
    for (const char* b : {"拍照视角", "正常视角", "关闭UI", "打开UI", "截图"}) EXPECT_TRUE(HasItem(b)) << b;
    engine::GUI::Click("拍照视角");
    // A click takes effect only when frames run the GUI code again, so each one is followed by
    // frames before the next.
    rt.Frames(2);
    engine::GUI::Click("正常视角");
    rt.Frames(2);
    engine::GUI::Click("关闭UI");
    rt.Frames(2);
    ASSERT_EQ(views.size(), 2u);
    // The photo view turns the player's yaw of 30 by half a circle, giving -150. Pitch 3 and
    // distance 5.5 come from the component itself, while the pivot is taken over from the current
    // camera.
    EXPECT_EQ(views[0].yaw, 30 - 180);
    EXPECT_EQ(views[0].pitch, 3);
    EXPECT_EQ(views[0].distance, 5.5f);
    EXPECT_EQ(views[0].pivot, engine::Vector3(0, 1.5f, 0));
    // The normal view brings back the camera state saved when the photo view was chosen: pitch 12,
    // yaw 45, distance 8.
    EXPECT_EQ(views[1].pitch, 12);
    EXPECT_EQ(views[1].yaw, 45);
    EXPECT_EQ(views[1].distance, 8);
    EXPECT_EQ(ui, std::vector<bool>{false});
}

TEST_F(DebugToolsTest, ScreenshotGoesNextToTheDataFolder) {
    auto base = std::filesystem::temp_directory_path() / ("h12_shot_" + std::to_string(::getpid()));
    // Removed first as well, so the capture has to create the missing folders itself and a
    // leftover cannot hide a failure to do so.
    std::filesystem::remove_all(base);
    auto oldData = engine::paths::DataFolder();
    engine::paths::SetDataFolder(base / "data");
    std::filesystem::path saved;
    ScreenCaptureHelp::Services s;
    // Writes no image; it records the requested path and reports success.
    s.saveScreen = [&](const std::filesystem::path& p) {
        saved = p;
        return true;
    };
    ScreenCaptureHelp::SetServices(s);
    auto help = engine::GameObject::Create("cap")->AddComponent<ScreenCaptureHelp>();
    rt.Frames(150, 0.02f);  // 3 s of game time
    auto folder = help->CaptureScreen();
    EXPECT_EQ(folder, base / "ExportScreenShot");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(saved.parent_path(), folder);
    // The file is named after the whole seconds of game time: 150 frames of 0.02 s give 3.
    EXPECT_EQ(saved.stem(), "3");
    engine::paths::SetDataFolder(oldData);
    std::filesystem::remove_all(base);
}

TEST_F(DebugToolsTest, SceneButtonsHideAndShowTheListedPanels) {
    auto a = engine::GameObject::Create("MainGui");
    auto b = engine::GameObject::Create("Tips");
    // The empty reference in the middle must be skipped without ending the walk, otherwise b would
    // keep its state.
    SceneTestTools::SetTargets([&] { return std::vector<engine::Ref<engine::GameObject>>{a, {}, b}; });
    engine::GameObject::Create("tools")->AddComponent<SceneTestTools>();
    // The first frame draws the buttons, which gives the click something to hit.
    rt.Frames(1);
    engine::GUI::Click("关闭界面");
    rt.Frames(2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    engine::GUI::Click("打开界面");
    rt.Frames(2);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}
