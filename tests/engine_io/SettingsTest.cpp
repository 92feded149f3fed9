/*
 * Checks a static settings store that holds typed values in memory and saves them as JSON under
 * the data folder. The fixture points that folder at a temporary one and reloads, so a test starts
 * without values and leaves the real settings alone. Save writes memory to disk and Reload
 * replaces memory with the file; the tests use the pair to tell lasting values from unsaved ones.
 * Broken input is either dropped entry by entry or set aside as a whole file.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "TempDir.h"

using engine::Settings;
namespace files = engine::files;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir.path());
        // The store is static and outlives the fixture, so this reload is what swaps the values in
        // memory for those of the new folder.
        Settings::Reload();
    }
    void TearDown() override {
        // The old path must be back before the reload, and both happen before dir removes the
        // temporary folder.
        engine::paths::SetDataFolder(oldData_);
        Settings::Reload();
    }
    TempDir dir;

private:
    std::filesystem::path oldData_;
};

TEST_F(SettingsTest, OneTypedValuePerKey) {
    EXPECT_FALSE(Settings::HasKey("ViewDist"));
    EXPECT_EQ(Settings::GetInt("ViewDist", 40), 40);

    Settings::SetInt("ViewDist", 60);
    EXPECT_TRUE(Settings::HasKey("ViewDist"));
    EXPECT_EQ(Settings::GetInt("ViewDist"), 60);
    // Another type reads as the default.
    EXPECT_EQ(Settings::GetFloat("ViewDist", -1.0f), -1.0f);
    EXPECT_EQ(Settings::GetString("ViewDist", "d"), "d");

    // Setting another type replaces value and type.
    Settings::SetFloat("ViewDist", 0.25f);
    EXPECT_EQ(Settings::GetInt("ViewDist", -1), -1);
    EXPECT_EQ(Settings::GetFloat("ViewDist"), 0.25f);

    Settings::DeleteKey("ViewDist");
    EXPECT_FALSE(Settings::HasKey("ViewDist"));
}

TEST_F(SettingsTest, SavedValuesSurviveReload) {
    Settings::SetString("LoginName", "玩家一号");
    Settings::SetInt("AutoSkill_1001", -7);
    Settings::SetFloat("scenefog", 0.1f);
    Settings::SetString("empty", "");
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("unsaved", 1);

    Settings::Reload();
    EXPECT_EQ(Settings::GetString("LoginName"), "玩家一号");
    EXPECT_EQ(Settings::GetInt("AutoSkill_1001"), -7);
    // The comparison is exact: 0.1f must come back from the JSON text unchanged.
    EXPECT_EQ(Settings::GetFloat("scenefog"), 0.1f);
    // A key with an empty value still exists, unlike one that was never set.
    EXPECT_TRUE(Settings::HasKey("empty"));
    EXPECT_FALSE(Settings::HasKey("unsaved"));

    Settings::DeleteAll();
    ASSERT_TRUE(Settings::Save());
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("LoginName"));
}

TEST_F(SettingsTest, HalfWrittenSaveIsIgnored) {
    Settings::SetString("LoginName", "kept");
    ASSERT_TRUE(Settings::Save());
    // A crash between writing the new file and renaming it leaves this behind.
    ASSERT_TRUE(files::WriteAllText(files::AtomicTempPath(Settings::FilePath()), "{\"version\":1,\"entries\":{\"Lo"));

    engine::LogCapture log;
    Settings::Reload();
    EXPECT_EQ(Settings::GetString("LoginName"), "kept");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "unfinished save"));
    EXPECT_FALSE(std::filesystem::exists(files::AtomicTempPath(Settings::FilePath())));
}

TEST_F(SettingsTest, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    // In turn: no JSON at all, a version that isn't accepted, an array at the top, and an array
    // where entries should be an object.
    const char* bad[] = {"not json", "{\"version\":2,\"entries\":{}}", "[1,2]", "{\"version\":1,\"entries\":[]}"};
    for (const char* text : bad) {
        ASSERT_TRUE(files::WriteAllText(Settings::FilePath(), text));
        engine::LogCapture log;
        Settings::Reload();
        EXPECT_FALSE(Settings::HasKey("LoginName")) << text;
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "not a settings file")) << text;
        // The set-aside copy is replaced in each round, so it holds the latest bad text.
        EXPECT_EQ(files::ReadAllText(Settings::CorruptPath()), std::string(text));
    }
    Settings::SetInt("a", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("a"), 1);
}

TEST_F(SettingsTest, MalformedEntriesAreDroppedOthersKept) {
    ASSERT_TRUE(files::WriteAllText(Settings::FilePath(),
                                    R"({"version":1,"entries":{"good":{"int":3},"big":{"int":99999999999},)"
                                    R"("mixed":{"int":"3"},"two":{"int":1,"float":2},"s":{"string":"x"}}})"));
    engine::LogCapture log;
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("good"), 3);
    EXPECT_EQ(Settings::GetString("s"), "x");
    // big is above 2147483647, the limit of a 32-bit int, mixed has text under int, and two names
    // two types at once. Each costs one error, hence the three below.
    for (const char* k : {"big", "mixed", "two"}) EXPECT_FALSE(Settings::HasKey(k)) << k;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

}  // namespace
