/*
 * Renders the object trees, extra sections and immediate-mode GUI as text and compares the result
 * with golden files or exact strings. Hooks registered per component type write lines through a
 * DumpWriter, which handles indentation and drops empty groups. Hooks, sections, GUI items, the
 * sink and the scenes are process-wide, so the fixture resets them before and after each test.
 * Text has to be identical between runs, which is why number formatting, sort order and repeated
 * rendering are checked as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/dump/GUI.h"
#include "engine/dump/ScreenDump.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/scene/SceneManager.h"

namespace {

using engine::DumpHooks;
using engine::DumpWriter;
using engine::GameObject;
using engine::Ref;
using engine::ScreenDump;

// Components of the kinds a UI layer and a world layer would dump.
class TestLabel : public engine::Behaviour {
public:
    std::string text;
};
class TestTitle : public TestLabel {};  // dumped with its base's hook
class TestButton : public TestLabel {};  // its own hook wins over the base's
class TestPanel : public engine::Behaviour {
public:
    int depth = 0;
};
class TestBroken : public engine::Behaviour {};

// Falls back to the working directory when the variable is unset, so the tests then have to be
// started from the source root.
std::filesystem::path GoldenDir() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / "tests/engine_dump/golden";
}

// Compares with a golden file; CORV_UPDATE_GOLDEN=1 rewrites it instead.
void ExpectGolden(const std::string& name, const std::string& text) {
    auto path = GoldenDir() / name;
    if (std::getenv("CORV_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    // Read and written as binary, so line endings are compared byte for byte and not translated.
    std::ifstream in(path, std::ios::binary);
    // A fatal assertion leaves just this helper; the calling test carries on after it.
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(text, ss.str()) << "golden " << name;
}

class ScreenDumpTest : public ::testing::Test {
protected:
    // The runtime member is already constructed when this body runs and still alive when the
    // destructor's body runs, so both resets happen with a runtime present.
    ScreenDumpTest() { ResetAll(); }
    ~ScreenDumpTest() override { ResetAll(); }
    static void ResetAll() {
        DumpHooks::Reset();
        engine::GUI::Reset();
        ScreenDump::Reset();
        engine::SceneManager::Reset();
    }

    void RegisterHooks() {
        DumpHooks::Register<TestLabel>(
            [](const TestLabel& l, DumpWriter& w) { w.Line("label " + DumpWriter::Quote(l.text)); });
        DumpHooks::Register<TestButton>([](const TestButton& b, DumpWriter& w) {
            w.Line("button " + DumpWriter::Quote(b.text) + (b.enabled() ? "" : " disabled"));
        });
        // Panels list their children by depth themselves, as the UI layer does.
        DumpHooks::Register<TestPanel>([](const TestPanel& p, DumpWriter& w) {
            w.Line("panel depth=" + std::to_string(p.depth));
            // A child without a panel of its own counts as depth 0.
            std::vector<std::pair<int, const GameObject*>> kids;
            for (auto* t : p.owner()->transformRef().children()) {
                auto sub = t->owner()->GetComponent<TestPanel>();
                kids.push_back({sub ? sub->depth : 0, t->owner()});
            }
            // Compares depths alone, and the sort is stable, so equal depths keep their child
            // order. Comparing whole pairs would order ties by pointer, which can differ from run
            // to run.
            std::stable_sort(kids.begin(), kids.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& [depth, go] : kids) {
                if (!go->activeSelf()) continue;
                w.Open(go->name());
                if (auto l = go->GetComponent<TestLabel>()) w.Line("label " + DumpWriter::Quote(l->text));
                if (auto sp = go->GetComponent<TestPanel>()) w.Line("panel depth=" + std::to_string(sp->depth));
                w.Close();
            }
            // The children were written above in depth order; without this the walk would list
            // them a second time in tree order.
            w.SkipChildren();
        });
        // Throws with a group still open and a line already written, so rendering has to cope with
        // a hook that leaves the writer unbalanced. The golden test then looks for "bad state" in
        // the error log.
        DumpHooks::Register<TestBroken>([](const TestBroken&, DumpWriter& w) {
            w.Open("half written");
            w.Line("before the fault");
            throw std::runtime_error("bad state");
        });
        DumpHooks::AddSection("world", 0, [](DumpWriter& w) {
            w.Line("map 1001");
            // Prints (1.00, 0.00, 2.50): 1.005f is stored slightly below 1.005 and rounds down,
            // and -0.001 loses its sign once it rounds to zero.
            w.Line("player " + DumpWriter::Vec(engine::Vector3{1.005f, -0.001f, 2.5f}));
        });
        DumpHooks::AddSection("world", 0, [](DumpWriter& w) {
            w.Open("entities");
            w.Line("npc 7 " + DumpWriter::Vec(engine::Vector2{3, 4}));
            w.Close();
            // Nothing is written between Open and Close, so the writer drops this group.
            w.Open("empty group");
            w.Close();
        });
        DumpHooks::AddSection("nothing", 50, [](DumpWriter&) {});
    }

    // Scene "Main": UI Root with a panel whose children are out of depth order, labels with
    // markup and Chinese text, an inactive subtree, a disabled button, a broken hook, and
    // objects with nothing to show; a survive-load object.
    void BuildScene() {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Main"));
        auto root = GameObject::Create("UI Root");
        GameObject::Create("Camera", root->transform());
        auto panel = GameObject::Create("LoginPanel", root->transform());
        panel->AddComponent<TestPanel>()->depth = 1;
        // Top has depth 5 and is created before Bottom with depth 2, so creation order and depth
        // order disagree and the panel hook has to list Bottom first. Hidden has no panel and
        // would sort ahead of both at depth 0, but it is skipped as inactive.
        auto top = GameObject::Create("Top", panel->transform());
        top->AddComponent<TestPanel>()->depth = 5;
        auto bottom = GameObject::Create("Bottom", panel->transform());
        // Quotes and a line break in the text have to come out escaped, or one label would spread
        // over two dump lines.
        bottom->AddComponent<TestLabel>()->text = "[ff0000]登录[-] \"now\"\n";
        bottom->AddComponent<TestPanel>()->depth = 2;
        auto hidden = GameObject::Create("Hidden", panel->transform());
        hidden->AddComponent<TestLabel>()->text = "never shown";
        hidden->SetActive(false);

        auto bar = GameObject::Create("Bar", root->transform());
        bar->AddComponent<TestTitle>()->text = "Title";
        auto ok = GameObject::Create("Ok", bar->transform());
        auto btn = ok->AddComponent<TestButton>();
        btn->text = "OK";
        btn->SetEnabled(false);
        auto off = GameObject::Create("Off", bar->transform());
        off->SetActive(false);
        // This object is active itself; it is the inactive parent that has to hide it.
        GameObject::Create("Child", off->transform())->AddComponent<TestLabel>()->text = "under inactive";
        GameObject::Create("Broken", root->transform())->AddComponent<TestBroken>();

        GameObject::Create("Main Camera");
        auto keep = GameObject::Create("CacheManager");
        keep->AddComponent<TestLabel>()->text = "kept";
        engine::DontDestroyOnLoad(keep);
        engine::SceneManager::CreateScene("Empty");
    }

    engine::testing::RuntimeFixture rt;
};

TEST(DumpWriterFormat, NumbersAndQuotesAreFixed) {
    struct NumCase {
        float v;
        const char* want;
    };
    // Halves follow the stored float, not the decimal as typed: 2.675f is slightly less than 2.675
    // and gives 2.67. Negative zero, and small negatives that round to it, print without a sign.
    const NumCase nums[] = {{0, "0.00"},        {-0.0f, "0.00"},      {-0.001f, "0.00"}, {1.005f, "1.00"},
                            {2.675f, "2.67"},   {-3.14159f, "-3.14"}, {1e7f, "10000000.00"},
                            {NAN, "nan"},       {-INFINITY, "-inf"},  {INFINITY, "inf"}};
    for (const auto& c : nums) EXPECT_EQ(DumpWriter::Num(c.v), c.want) << c.v;
    // Control characters without a short escape are written as hex, while the Chinese character
    // passes through unchanged as UTF-8.
    EXPECT_EQ(DumpWriter::Quote("a\"b\\c\n\t\x01\x7f中"), "\"a\\\"b\\\\c\\n\\t\\x01\\x7f中\"");
    EXPECT_EQ(DumpWriter::Vec(engine::Vector3{-0.0f, 1, 2}), "(0.00, 1.00, 2.00)");
}

TEST(DumpWriterFormat, EmptyGroupsAreDroppedUnlessKept) {
    DumpWriter w;
    // Group b is empty and goes; c is empty but kept on request, and that is enough to keep its
    // parent a. Group d goes as well, leaving two lines.
    w.Open("a");
    w.Open("b");
    w.Close();
    w.Open("c");
    w.KeepGroup();
    w.Close();
    w.Close();
    w.Open("d");
    w.Close();
    EXPECT_EQ(w.Text(), "a/\n  c/\n");
}

TEST_F(ScreenDumpTest, SceneTreesAndSectionsMatchGolden) {
    RegisterHooks();
    BuildScene();
    engine::GUI::Install();
    engine::GUI::Label({0, 0, 100, 20}, "FPS 30");
    engine::GUI::Button({0, 20, 100, 20}, "Reload");
    engine::LogCapture log;
    std::string text = ScreenDump::Render();
    ExpectGolden("scene.txt", text);
    // The fault in one hook goes to the log, and Render still returns a text to compare.
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "bad state"));
    // The same state gives the same text.
    EXPECT_EQ(ScreenDump::Render(), text);
}

TEST_F(ScreenDumpTest, AllObjectsShowsObjectsWithoutContent) {
    RegisterHooks();
    BuildScene();
    ExpectGolden("all_objects.txt", ScreenDump::Render({.allObjects = true}));
}

TEST_F(ScreenDumpTest, EmitGoesToTheSinkAndFollowsTheFrame) {
    std::vector<std::string> out;
    // The counter goes up even without a sink, so two calls are counted below while one text
    // arrives.
    ScreenDump::Emit();  // no sink: counted only
    ScreenDump::SetSink([&](std::string_view t) { out.emplace_back(t); });
    // Three frames of 0.25 s give the frame=3 and time=0.75 of the header. No scene content or
    // section was set up, so header and end line are all there is.
    rt.Frames(3, 0.25f);
    ScreenDump::Emit();
    EXPECT_EQ(ScreenDump::emitCount(), 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "=== screen frame=3 time=0.75 ===\n=== end ===\n");
}

TEST_F(ScreenDumpTest, GuiKeepsTheLastPassAndDropsUntakenClicks) {
    engine::GUI::Install();
    int frame = 0;
    bool clicked = false;
    engine::Runtime::AddFrameHook(engine::FramePhase::PostLateUpdate, [&] {
        ++frame;
        engine::GUI::Label({}, "frame " + std::to_string(frame));
        // The button is drawn in the first frame only, as the frame test comes before the call. A
        // button returns true when a click with its text is waiting, so "Go" is taken in that
        // frame.
        if (frame == 1 && engine::GUI::Button({}, "Go")) clicked = true;
    });
    // Clicks are queued before anything is drawn and matched by text later. "Nowhere" never finds
    // a button, so it is dropped with a warning.
    engine::GUI::Click("Go");
    engine::GUI::Click("Nowhere");
    engine::LogCapture log;
    rt.Frames(2);
    EXPECT_TRUE(clicked);
    // Frame 1 drew a label and a button, frame 2 a label alone. One item left means that each pass
    // replaces the one before it.
    ASSERT_EQ(engine::GUI::items().size(), 1u);
    EXPECT_EQ(engine::GUI::items()[0].text, "frame 2");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "gui click: no button \"Nowhere\""));
    EXPECT_NE(ScreenDump::Render().find("gui/\n  - label \"frame 2\"\n"), std::string::npos);
}

}  // namespace
