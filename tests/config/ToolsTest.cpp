// The item-table comparison and the res_tool command on files that read and that do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Fixture.h"
#include "config/ConfigDiff.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/io/Files.h"

using config_test::Bytes;
using config_test::Fill;
using config_test::Table;
namespace fs = std::filesystem;

namespace {

// Builds an item table in the binary form, setting only the id and the name of each row. The
// columns left unset come out equal in both tables of a comparison, so only the name can differ.
Bytes Items(const std::vector<std::pair<int32_t, std::string>>& rows) {
    Bytes b = Table(1, static_cast<int32_t>(rows.size()));
    // The row count was already given to Table above, so exactly that many rows must follow.
    for (auto& [id, name] : rows) Fill(b, T_base_item::Desc(), {{"ITEM_ID", id}, {"NAME", name}});
    return b;
}

// The exit code is -1 when the command could not be started. The text holds normal and error
// output together, in the order it arrived.
struct Run {
    int code;
    std::string out;
};

Run ResTool(const std::string& args) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    // The error stream is joined to the normal one because popen hands back only the latter, and
    // the tests check error messages. Without CORV_BINARY_DIR the tool is looked for under the
    // current folder.
    std::string cmd = std::string(bin ? bin : ".") + "/tools/res_tool/res_tool " + args + " 2>&1";
    Run r{0, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, {}};
    // The output is read to its end before pclose, so a tool that prints more than the pipe holds
    // cannot block while it is being waited for.
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    int status = pclose(p);
    // pclose returns a wait status, not the exit code, so the code has to be taken out of it.
    r.code = WEXITSTATUS(status);
    return r;
}

}  // namespace

TEST(CheckDiffRes, MissingItemsAndDifferingFields) {
    // The capture must exist before the comparison runs, since the heading checked below is
    // written during the call.
    engine::LogCapture log;
    auto same = CheckDiffRes::Compare(Items({{1, "a"}}).b, Items({{1, "a"}}).b);
    EXPECT_TRUE(same.missing.empty());
    EXPECT_TRUE(same.diffLines.empty());
    // The heading is logged even when the tables are equal.
    EXPECT_TRUE(log.Contains("==========res对比结果========"));

    // The second table is the larger: 2 and 3 are missing from the first; 9, only in the smaller, is not reported.
    auto r = CheckDiffRes::Compare(Items({{1, "a"}, {9, "x"}}).b, Items({{1, "b"}, {2, "c"}, {3, "d"}}).b);
    // The first table has two rows and the second three, so the second counts as the larger and
    // its rows are looked up in the first. Ids 2 and 3 are not found there, and id 1 is found with
    // another name.
    EXPECT_EQ(r.missing, (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(r.diffLines.size(), 1u);
    // In the message, more is the value in the larger table and less the one in the smaller. The
    // text is compared exactly, including its spaces and line break.
    EXPECT_EQ(r.diffLines[0], "key=1 的  NAME 字段 配置不一样 more=b less=a \n ");
    EXPECT_EQ(r.missingLines[0], "key =2 的列表不存在  \n");
}

TEST(ResTool, WritesDumpsAndRefusesBadFiles) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    fs::path dir = fs::temp_directory_path() / ("res_tool_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        // The inner block closes the stream, so the text is completely on disk before the tool
        // opens it. The version line comes ahead of the header, and the quotes keep the comma
        // inside one field.
        std::ofstream src(dir / "hint.csv");
        src << "#version,5\nPROMPT_ID,CONTENT\nk1,\"a,b\"\nk2,你好\n";
    }
    auto w = ResTool("write T_base_text_hint " + (dir / "hint.csv").string() + " " + (dir / "hint.res").string());
    ASSERT_EQ(w.code, 0) << w.out;
    auto d = ResTool("dump t_base_text_hint.res " + (dir / "hint.res").string());
    EXPECT_EQ(d.code, 0);
    // The version is printed first, then one line for each row with tabs between the fields. The
    // comma in the first text survives because it no longer separates anything.
    EXPECT_EQ(d.out, "5\nk1\ta,b\nk2\t你好\n");

    // Cut inside the second row's CONTENT.
    auto bytes = *engine::files::ReadAllBytes(dir / "hint.res");
    // The text of the last row ends in a character of three bytes in UTF-8, so dropping three
    // bytes leaves that field short while the first row stays complete.
    bytes.resize(bytes.size() - 3);
    ASSERT_TRUE(engine::files::WriteAllBytes(dir / "cut.res", bytes));
    auto bad = ResTool("dump T_base_text_hint " + (dir / "cut.res").string());
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("row 2: field CONTENT (2)"), std::string::npos) << bad.out;
    // The output is one line in total, so neither the version nor the complete first row is
    // printed before the error.
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 1);

    {
        std::ofstream src(dir / "bad.csv");
        src << "ITEM_ID,NAME\n1,a\nx,b\n";
    }
    auto badSrc = ResTool("write T_base_item " + (dir / "bad.csv").string() + " " + (dir / "bad.res").string());
    EXPECT_EQ(badSrc.code, 1);
    // Rows are counted from 1 without the header, so the third line of the file is row 2. The
    // number in brackets is the column, also counted from 1.
    EXPECT_NE(badSrc.out.find("row 2: field ITEM_ID (1): not an int32: x"), std::string::npos) << badSrc.out;
    fs::remove_all(dir);
}

#include "engine/Paths.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "engine/web/WebRequest.h"

namespace {

// The scene component: the package's two item files, the keys and the developer switch.
class CheckDiffResScene : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("diff_scene_" + std::to_string(::getpid()));
        fs::create_directories(dir / "ResDiff");
        oldPackage = engine::paths::PackageFolder();
        engine::paths::SetPackageFolder(dir);
        // The switch is read through a hook shared by the whole class, which calls back into this
        // fixture. A test can therefore change keysOn after set-up, and TearDown has to clear the
        // hook before the fixture is gone.
        CheckDiffRes::keysEnabled = [this] { return keysOn; };
        engine::Input::Install();
        // File loads are web requests, which move on only when polled. Polling at the start of
        // each frame lets them finish while a test pumps frames.
        pollHook = engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
        auto go = engine::GameObject::Create("diff");
        engine::Component* c = engine::TypeRegistry::AddComponentByName(*go, "CheckDiffRes");
        // A name that is not registered leaves this pointer null, which the first scene test
        // checks. The pointer does not own the component.
        tool = dynamic_cast<CheckDiffRes*>(c);
    }
    void TearDown() override {
        CheckDiffRes::keysEnabled = nullptr;
        engine::Runtime::RemoveFrameHook(pollHook);
        // The package folder is global state, so the old value is put back before the temporary
        // folder is deleted.
        engine::paths::SetPackageFolder(oldPackage);
        fs::remove_all(dir);
    }
    void Put(std::string_view name, const Bytes& b) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a key press asks for it.
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(b.b.data()), std::streamsize(b.b.size()));
    }
    // One frame runs with the key down so that the component sees the press, and one after the
    // release so that the next press counts as a new one.
    void Press(engine::KeyCode k) {
        engine::Input::SimulateKeyDown(k);
        rt.Frames(1);
        engine::Input::SimulateKeyUp(k);
        rt.Frames(1);
    }
    bool WaitLoaded() {
        // The two files load independently, so the wait ends only when both containers are set, or
        // when the limit is reached.
        return engine::Runtime::PumpUntil([&] { return tool->Container && tool->Container2; }, 30);
    }

    // Declared first, the runtime is built before the other members and destroyed after them.
    engine::testing::RuntimeFixture rt;
    fs::path dir, oldPackage;
    bool keysOn = true;
    int pollHook = 0;
    CheckDiffRes* tool = nullptr;
};

}  // namespace

TEST_F(CheckDiffResScene, QLoadsBothPackageFilesAndEComparesThem) {
    ASSERT_NE(tool, nullptr) << "registered by its type name";
    Put(CheckDiffRes::kLocalFile, Items({{1, "a"}, {9, "x"}}));
    Put(CheckDiffRes::kOldFile, Items({{1, "b"}, {2, "c"}}));
    engine::LogCapture log;
    Press(engine::KeyCode::E);  // nothing loaded yet: no comparison
    EXPECT_FALSE(log.Contains("res对比结果"));
    Press(engine::KeyCode::Q);
    EXPECT_EQ(tool->tempUrl, "file://" + fs::absolute(dir / "ResDiff/t_base_item.res").generic_string());
    EXPECT_EQ(tool->tempUrl2, "file://" + fs::absolute(dir / "ResDiff/t_base_itemold.res").generic_string());
    // The component logs its progress at error level, so these checks look for ordinary messages
    // there, not for failures.
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, tool->tempUrl2));
    ASSERT_TRUE(WaitLoaded());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "local 2"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "old2"));
    EXPECT_EQ(tool->Container->list.size(), 2u);
    EXPECT_EQ(tool->Container2->list.size(), 2u);
    Press(engine::KeyCode::E);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, " ==========res对比结果========"));
    // Equal counts: the second file is the larger; 2 is missing from the first, 1's name differs.
    EXPECT_TRUE(log.Contains("key =2 的列表不存在"));
    EXPECT_TRUE(log.Contains("key=1 的  NAME 字段 配置不一样 more=b less=a"));
}

// A test scene sets the loads' two switches on the component; they load with it and are kept.
TEST_F(CheckDiffResScene, ATestSceneSetsBothSwitches) {
    auto t = engine::Template::Parse(R"({"root": {"name": "DiffScene", "components": [
        {"type": "CheckDiffRes", "fields": {"A_IsDown": true, "B_IsDown": true}}]}})",
                                     "DiffScene.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> go = t->Instantiate();
    ASSERT_TRUE(go);
    auto placed = go->GetComponent<CheckDiffRes>();
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->A_IsDown);
    EXPECT_TRUE(placed->B_IsDown);
}

TEST_F(CheckDiffResScene, KeysDoNothingWithoutTheDeveloperSwitch) {
    keysOn = false;
    Put(CheckDiffRes::kLocalFile, Items({{1, "a"}}));
    Put(CheckDiffRes::kOldFile, Items({{1, "a"}}));
    Press(engine::KeyCode::Q);
    // The address is set as soon as Q is handled, so an empty one shows that the key was ignored.
    // The extra frames then give a load that had started anyway time to appear.
    EXPECT_TRUE(tool->tempUrl.empty());
    rt.Frames(5);
    EXPECT_FALSE(tool->Container);
}

TEST_F(CheckDiffResScene, AMissingFileLogsTheRequestErrorAndLoadsNothing) {
    Put(CheckDiffRes::kLocalFile, Items({{1, "a"}}));
    engine::LogCapture log;
    Press(engine::KeyCode::Q);
    // Either request may finish first, so the failure and the good table are awaited separately.
    // Only then does an empty second container mean that it was not loaded, not that it is still
    // on its way.
    ASSERT_TRUE(engine::Runtime::PumpUntil([&] { return log.Contains("request.error="); }, 30));
    ASSERT_TRUE(engine::Runtime::PumpUntil([&] { return bool(tool->Container); }, 30));
    EXPECT_FALSE(tool->Container2);
    EXPECT_TRUE(log.Contains("old item table does not read"));
    Press(engine::KeyCode::E);  // one table only: no comparison
    EXPECT_FALSE(log.Contains("res对比结果"));
}

// A second load whose file does not read keeps the tables loaded before: E still compares them.
TEST_F(CheckDiffResScene, AFailedReloadKeepsTheTablesLoadedBefore) {
    Put(CheckDiffRes::kLocalFile, Items({{1, "a"}}));
    Put(CheckDiffRes::kOldFile, Items({{1, "b"}}));
    Press(engine::KeyCode::Q);
    ASSERT_TRUE(WaitLoaded());
    // Copies of both handles are kept so that the checks below can tell the same containers from
    // newly built ones.
    const auto local = tool->Container;
    const auto old = tool->Container2;
    const std::vector<uint8_t> broken = {0x01, 0x02};
    engine::LogCapture log;
    // The completion handlers are called directly with two bytes, too few for a table, so no
    // request is needed to reach the failure.
    tool->LoadConfigComposeComplete(broken);
    tool->LoadConfigComposeComplete2(broken);
    EXPECT_EQ(tool->Container, local);
    EXPECT_EQ(tool->Container2, old);
    Press(engine::KeyCode::E);
    EXPECT_TRUE(log.Contains("key=1 的  NAME 字段 配置不一样"));
}
