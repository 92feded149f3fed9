/*
 * Checks what LoggerHelper writes to its day file: line format, caller names, stack traces, level
 * and filter switches, mirrored engine messages and the size cap. The fixture gives each test an
 * empty data folder and a fixed virtual clock, so the file name and time stamps are known in
 * advance. Tests log first and then compare the result of FileText(), which flushes before
 * reading. The settings are changed through static calls and outlive a test, so TearDown puts them
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/LogWriter.h"
#include "common/LoggerHelper.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/sdk/CrashReporter.h"

using Tavik::Util::LoggerHelper;
using Tavik::Util::LogWriter;

namespace {

// Gives the logger a caller that is a class member, so its line starts with "PadBase.ShowPad(): ".
class PadBase {
public:
    static void ShowPad() { LoggerHelper::Info("shown"); }
};

// Free functions: no class declares them, so their lines name no caller.
void FreeHelper() { LoggerHelper::Info("free"); }
// The call sits in a lambda inside a free function, and its line still has to come out without a
// caller name.
void FreeHelperWithLambda() {
    [] { LoggerHelper::Warning("inner"); }();
}

class LoggerHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("corv_logger_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        prevData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        // 2026-12-18 08:42:27.123 local (UTC+1).
        clock_ = std::make_shared<engine::VirtualClock>(1797579747123LL);
        // The stamp is 07:42:27.123 in UTC; the hour added here gives the 08:42:27,123 that the
        // expected lines contain.
        clock_->SetTimeZoneOffsetSeconds(3600);
        prevClock_ = engine::SetClock(clock_);
        LoggerHelper::Flush();
        // Renewed after the folder and clock are set, so the new writer starts with both in place.
        LoggerHelper::Newm_logWriter();
        // 63 has the six lowest bits set. Tests switch off one level by clearing its bit from this
        // value.
        LoggerHelper::SetCurrentLogLevels(63);
        LoggerHelper::SetDebugFilterStr("");
    }
    void TearDown() override {
        // Comes before the folder is switched back and deleted, so lines still pending do not end
        // up in the previous folder.
        LoggerHelper::Flush();
        LogWriter::SetDailyCapBytes(LogWriter::kDefaultDailyCapBytes);
        LoggerHelper::SetCurrentLogLevels(63);
        LoggerHelper::SetDebugFilterStr("");
        engine::SetClock(prevClock_);
        engine::paths::SetDataFolder(prevData_);
        LoggerHelper::Newm_logWriter();
        std::filesystem::remove_all(dir_);
    }
    std::string FileText() {
        LoggerHelper::Flush();
        // The day in the name comes from the virtual clock's local date, so changing the clock
        // value in SetUp means changing this name as well. A missing file gives empty text.
        std::ifstream in(dir_ / "log" / "log_20261218.txt", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir_, prevData_;
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prevClock_;
};

}  // namespace

TEST_F(LoggerHelperTest, WritesTheExactLineFormatToTheDayFile) {
    // Passing false leaves out the caller name. For Error it leaves out the stack too, and an
    // empty line remains after the message. The empty Warning shows that the caller prefix is
    // written even without a message.
    LoggerHelper::Info("x", false);
    LoggerHelper::Error("y", false);
    LoggerHelper::Warning("");
    PadBase::ShowPad();
    EXPECT_EQ(FileText(),
              "2026-12-18 08:42:27,123 [INFO]: x\n"
              "2026-12-18 08:42:27,123 [ERROR]: y\n\n"
              "2026-12-18 08:42:27,123 [WARNING]: LoggerHelperTest_WritesTheExactLineFormatToTheDayFile_Test.TestBody(): \n"
              "2026-12-18 08:42:27,123 [INFO]: PadBase.ShowPad(): shown\n");
}

TEST_F(LoggerHelperTest, AFreeFunctionsLineNamesNoCaller) {
    FreeHelper();
    FreeHelperWithLambda();
    // Debug adds a running index to its line and then advances the counter, so the number written
    // is Index() - 1 afterwards.
    LoggerHelper::Debug("m", true, 0, LoggerHelper::Loc::current());
    EXPECT_EQ(FileText(),
              "2026-12-18 08:42:27,123 [INFO]: free\n"
              "2026-12-18 08:42:27,123 [WARNING]: inner\n"
              "2026-12-18 08:42:27,123 [DEBUG]: LoggerHelperTest_AFreeFunctionsLineNamesNoCaller_Test.TestBody(): m Index = " +
                  std::to_string(LoggerHelper::Index() - 1) + "\n");
}

// Two frames of the test's own, kept apart (no inlining, no tail call) so the stack shows both;
// external, so the binary's exported names include them.
namespace loggerstack {
// Writing a volatile after the call is a side effect the compiler must keep, so each function
// still has work to do when its callee returns and its frame stays on the stack.
volatile int gAfterLog = 0;
[[gnu::noinline]] void LogFromInner();
[[gnu::noinline]] void LogFromOuter();
void LogFromInner() {
    LoggerHelper::Error("deep");
    gAfterLog = gAfterLog + 1;
}
void LogFromOuter() {
    LogFromInner();
    gAfterLog = gAfterLog + 1;
}
}  // namespace loggerstack

TEST_F(LoggerHelperTest, ErrorWritesTheStackFromItsCallerOutward) {
    loggerstack::LogFromOuter();
    const std::string t = FileText();
    const size_t at = t.find(" [ERROR]: deep\n");
    ASSERT_NE(at, std::string::npos) << t;
    std::vector<std::string> frames;
    std::istringstream lines(t.substr(at + std::string(" [ERROR]: deep\n").size()));
    // Collects the run of lines starting with "  at " directly after the message; the first other
    // line ends the trace.
    for (std::string l; std::getline(lines, l) && l.rfind("  at ", 0) == 0;) frames.push_back(l);
    // Three frames are the least that can hold LogFromInner, LogFromOuter and the test body.
    ASSERT_GE(frames.size(), 3u) << t;
    // The caller first, by its source position; the logger's own frames are not shown.
    EXPECT_NE(frames[0].find("LogFromInner in "), std::string::npos) << frames[0];
    EXPECT_NE(frames[0].find("LoggerHelperTest.cpp:"), std::string::npos) << frames[0];
    // Then its callers outward (a build may show the caller's own frame once more first).
    const auto outer = std::find_if(frames.begin() + 1, frames.end(),
                                    [](const std::string& f) { return f.find("loggerstack::LogFromOuter()") != std::string::npos; });
    EXPECT_NE(outer, frames.end()) << t;
    // LogFromOuter is at position 1, or at 2 when the caller's own frame is repeated.
    EXPECT_LE(outer - frames.begin(), 2) << t;
    for (const std::string& f : frames) {
        EXPECT_EQ(f.find("GetStacksInfo"), std::string::npos) << f;
        EXPECT_EQ(f.find("LoggerHelper::Error"), std::string::npos) << f;
    }
    EXPECT_NE(t.find("LoggerHelperTest_ErrorWritesTheStackFromItsCallerOutward_Test::TestBody()"), std::string::npos);
}

TEST_F(LoggerHelperTest, DebugCountsAndFilters) {
    // Read before logging, because "a" takes this number and "b" the next one.
    uint64_t first = LoggerHelper::Index();
    LoggerHelper::Debug("a", false);
    LoggerHelper::Debug("b", false);
    // With a filter set, plain Debug lines are dropped and DebugWithFilter lets through the
    // matching name: "net" is written and "ui" is not. A filtered line carries no index.
    LoggerHelper::SetDebugFilterStr("net");
    LoggerHelper::Debug("hidden", false);
    LoggerHelper::DebugWithFilter("net", "kept", false);
    LoggerHelper::DebugWithFilter("ui", "dropped", false);
    // Except still has to write its line with the CRITICAL bit cleared. The later call starts from
    // 63 again, so it turns CRITICAL back on and clears INFO.
    LoggerHelper::SetCurrentLogLevels(63 & ~int(Tavik::Util::LogLevel::CRITICAL));
    LoggerHelper::Except(std::runtime_error("boom"), "while ticking");
    LoggerHelper::SetCurrentLogLevels(63 & ~int(Tavik::Util::LogLevel::INFO));
    LoggerHelper::Info("off", false);
    std::string t = FileText();
    EXPECT_NE(t.find("[DEBUG]: a Index = " + std::to_string(first) + "\n"), std::string::npos);
    EXPECT_NE(t.find("[DEBUG]: b Index = " + std::to_string(first + 1) + "\n"), std::string::npos);
    EXPECT_NE(t.find("[DEBUG]: kept\n"), std::string::npos);
    EXPECT_NE(t.find("[EXCEPT]: while ticking\nboom\n  at "), std::string::npos) << t;
    EXPECT_NE(t.find("boom\n  at LoggerHelperTest_DebugCountsAndFilters_Test::TestBody in "), std::string::npos)
        << "the trace starts where the exception was reported\n" << t;
    for (const char* absent : {"hidden", "dropped", "off"}) EXPECT_EQ(t.find(absent), std::string::npos) << absent;
}

TEST_F(LoggerHelperTest, MirrorsEngineMessagesByLevel) {
    engine::sdk::CrashReporter::Instance().Start("test");
    engine::LogWarning("engine says");
    // Mirrored lines carry the tag SYS_WARNING but obey the same WARNING bit as the logger's own
    // warnings.
    LoggerHelper::SetCurrentLogLevels(63 & ~int(Tavik::Util::LogLevel::WARNING));
    engine::LogWarning("not mirrored");
    engine::sdk::CrashReporter::Instance().Stop();
    std::string t = FileText();
    EXPECT_NE(t.find(",123 [SYS_WARNING]: engine says\n"), std::string::npos);
    EXPECT_EQ(t.find("not mirrored"), std::string::npos);
}

TEST_F(LoggerHelperTest, CapsTheDayFileAndNeverRecursesOnFailure) {
    // Set before the writer is renewed, so the new writer starts under the small cap. One line
    // takes about 40 bytes, so the hundred lines below come to nearly 4000 and run far past 300.
    // The notice about the limit has to fit within the cap as well.
    LogWriter::SetDailyCapBytes(300);
    LoggerHelper::Newm_logWriter();
    for (int i = 0; i < 100; ++i) LoggerHelper::Info("line " + std::to_string(i), false);
    std::string t = FileText();
    EXPECT_LE(t.size(), 300u);
    EXPECT_NE(t.find("size limit"), std::string::npos);

    // Created after the cap part, so the count covers just what happens once the writer is
    // released.
    engine::LogCapture cap;
    LoggerHelper::Release();
    for (int i = 0; i < 10; ++i) LoggerHelper::Info("lost", false);
    LoggerHelper::Flush();
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);  // one report, not one per line, no loop
}

#include <map>
#include <utility>

#include "common/DictionaryExtensions.h"

// A missing key's line names the key as the key prints itself, whatever its type.
TEST_F(LoggerHelperTest, AMissingDictionaryKeyIsNamedInItsLine) {
    // Covers three ways a key can print: an enum as its number, a pair as "[2, b]" and a string as
    // it stands. A missing key gives the value type's default, here 0.
    enum class Kind { A = 3, B = 7 };
    const std::map<Kind, int> byKind{{Kind::A, 1}};
    const std::map<std::pair<int, std::string>, int> byPair{{{1, "a"}, 1}};
    const std::map<std::string, int> byText{{"a", 1}};
    EXPECT_EQ(common::DictionaryExtensions::Get(&byKind, Kind::B), 0);
    EXPECT_EQ(common::DictionaryExtensions::Get(&byPair, std::pair<int, std::string>{2, "b"}), 0);
    EXPECT_EQ(common::DictionaryExtensions::Get(&byText, std::string("zz")), 0);
    const std::string text = FileText();
    for (const char* line : {"Key '7' is not exist.", "Key '[2, b]' is not exist.", "Key 'zz' is not exist."})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}
