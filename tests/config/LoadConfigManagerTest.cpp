// The start-up load: queue, location rule with and without a language folder, completion,
// and a table that is missing or does not read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_recombine.h"
#include "config/tables/T_base_text_hint.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

// The demo package is looked up under the build folder named by the environment, or under the
// working directory when the variable is unset.
fs::path DemoTables() {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    return fs::path(bin ? bin : ".") / "package";
}

// Loads real files through a fetcher that the test drives by hand. The loaded tables and the
// language database are static members of the manager, so they are reset both before and after
// each test to keep one test's tables out of the next.
class LoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        LoadConfigManager::languageDatabase = nullptr;
        // The process id and test name make the folder unique, so tests running in parallel
        // processes do not delete each other's files.
        data_ = fs::temp_directory_path() / ("cfg_data_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
        // The data folder plays the update folder, whose copy of a table is preferred; the package
        // folder supplies the tables it lacks. It starts empty, so a test that writes nothing here
        // loads only demo tables.
        engine::paths::SetDataFolder(data_);
        engine::paths::SetPackageFolder(DemoTables());
        manager_.SetFetcher(&fetcher_);
    }
    void TearDown() override {
        LoadConfigManager::ResetTables();
        LoadConfigManager::languageDatabase = nullptr;
        fs::remove_all(data_);
    }
    // Frames until the load completes or fails; never more than `frames`.
    bool Run(int frames = 200) {
        // Each pass stands for one frame. A failure ends the loop only when nothing is pending any
        // more, so the list of failed tables is final when a test reads it.
        for (int i = 0; i < frames; ++i) {
            if (manager_.isLoadComplate()) return true;
            if (manager_.hasLoadFailed() && fetcher_.pending() == 0) return false;
            fetcher_.Update();
        }
        // The last Update may have finished the load, so the state is asked once more after the
        // loop.
        return manager_.isLoadComplate();
    }
    fs::path data_;
    config::ConfigFileFetcher fetcher_;
    LoadConfigManager manager_;
};

}  // namespace

TEST_F(LoadFixture, NotCompleteBeforeTheQueueExists) {
    // -1 marks a queue that has not been built; without that mark, a manager that has loaded
    // nothing could pass for a finished one.
    EXPECT_EQ(LoadConfigManager::max_step, -1);
    EXPECT_FALSE(manager_.isLoadComplate());
}

TEST_F(LoadFixture, FullLoadOfTheDemoTables) {
    int generalCalls = 0;
    LoadConfigManager::onGeneralLoaded = [&] { ++generalCalls; };
    manager_.LoadFromLocal();
    EXPECT_EQ(LoadConfigManager::max_step, 237);
    // The failure message names the first failed table, and checks for an empty list first because
    // a timeout leaves none to index.
    ASSERT_TRUE(Run()) << (manager_.failedTables().empty() ? "" : manager_.failedTables()[0]);
    // The callback is static but captures a local by reference, so it is dropped once the load is
    // over.
    LoadConfigManager::onGeneralLoaded = nullptr;
    EXPECT_EQ(manager_.step, 237);
    EXPECT_EQ(fetcher_.pending(), 0u);
    EXPECT_FALSE(fetcher_.started());
    EXPECT_EQ(generalCalls, 1);
// Expanded once per entry of the table list, so a table added to the list is checked here without
// touching the test. Only the file and the container field are used.
#define CORV_EXPECT_LOADED(no, file, record, container, field) \
    EXPECT_NE(LoadConfigManager::field, nullptr) << file;
    CORV_CONFIG_TABLES(CORV_EXPECT_LOADED)
#undef CORV_EXPECT_LOADED
    EXPECT_EQ(LoadConfigManager::ItemContainer->dict.Get("1001")->NAME, "小还丹");
    EXPECT_EQ(LoadConfigManager::generalContainer->version, 63578);
}

TEST_F(LoadFixture, TablesBeyondTheQueueAreReadAtOnceAndNeverHoldItUp) {
    ASSERT_EQ(LoadConfigManager::kQueuedTables, 237);
    ASSERT_EQ(LoadConfigManager::kExtraTables, 1);
    // The demo's table set: the pet wash table is there before the first queued file arrives.
    manager_.LoadFromLocal();
    // No fetcher Update has run yet, so a filled container proves that LoadFromLocal read this
    // table itself, while the queued item table is still null.
    ASSERT_NE(LoadConfigManager::PetRecombineContainer, nullptr);
    EXPECT_FALSE(LoadConfigManager::PetRecombineContainer->list.empty());
    EXPECT_EQ(LoadConfigManager::ItemContainer, nullptr);
    ASSERT_TRUE(Run());

    // A table set without it: the queue still completes; the table is absent, with a warning.
    LoadConfigManager::ResetTables();
    // The reduced package lies beside the path where update copies are looked up, not on it, so
    // its files count as package files. TearDown removes it together with data_.
    const fs::path pkg = data_ / "pkg";
    const fs::path res = pkg / "assetbundles_android/svrconfig/res";
    fs::create_directories(res);
    // The iterator does not descend, so only the files directly in res are copied.
    for (const auto& f : fs::directory_iterator(DemoTables() / "assetbundles_android/svrconfig/res"))
        if (f.is_regular_file() && f.path().filename() != "t_base_pet_recombine.res")
            fs::copy_file(f.path(), res / f.path().filename());
    engine::paths::SetPackageFolder(pkg);
    engine::LogCapture cap;
    manager_.LoadFromLocal();
    EXPECT_EQ(LoadConfigManager::max_step, 237);
    ASSERT_TRUE(Run()) << (manager_.failedTables().empty() ? "" : manager_.failedTables()[0]);
    EXPECT_FALSE(manager_.hasLoadFailed());
    EXPECT_EQ(LoadConfigManager::PetRecombineContainer, nullptr);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Warning, "config table res/t_base_pet_recombine.res not there"));
}

// The first eight bytes are the header: version 9 and a count of 1. The row follows, with 0x0BB8 =
// 11 * 256 + 184 = 3000 as its id.
TEST_F(LoadFixture, UpdateCopyWinsOverThePackageCopy) {
    // An update-folder item table with one row of its own.
    std::vector<uint8_t> one = {0, 0, 0, 9, 0, 0, 0, 1};
    const auto& d = T_base_item::Desc();
    // ITEM_ID 3000, then every other column 0 or "" (both four zero bytes).
    one.insert(one.end(), {0, 0, 0x0B, 0xB8});
    // One column is subtracted because the id is already written, which relies on ITEM_ID being
    // the first column of the description.
    one.resize(one.size() + 4 * (d.fieldCount - 1), 0);
    auto dir = data_ / "assetbundles_android/svrconfig/res";
    fs::create_directories(dir);
    ASSERT_TRUE(engine::files::WriteAllBytes(dir / "t_base_item.res", one));
    manager_.LoadFromLocal();
    ASSERT_TRUE(Run());
    EXPECT_EQ(LoadConfigManager::ItemContainer->version, 9);
    EXPECT_NE(LoadConfigManager::ItemContainer->dict.Get("3000"), nullptr);
    // 1001 exists in the package copy, so its absence shows that the update file replaces the
    // whole table and is not merged with it.
    EXPECT_EQ(LoadConfigManager::ItemContainer->dict.Get("1001"), nullptr);
}

TEST_F(LoadFixture, LocationRule) {
    // Without a language database only the file name changes: it is put in lower case.
    EXPECT_EQ(LoadConfigManager::ConfigRelativePath("res/", "T_base_text_hint.res"), "res/t_base_text_hint.res");
    DataBase db;
    db.LanguageAsset = LanguageConfigName{"EN", {"t_base_text_hint"}, {}};
    db.DoLanguageName();
    LoadConfigManager::languageDatabase = &db;
    // The table is listed for the language, so it moves to a folder named after it and gets a
    // suffix, both with EN in lower case. The unlisted item table below keeps its plain path.
    EXPECT_EQ(LoadConfigManager::ConfigRelativePath("res/", "T_base_text_hint.res"),
              "res/mutilanguage/en/t_base_text_hint_en.res");
    EXPECT_EQ(LoadConfigManager::ConfigRelativePath("res/", "t_base_item.res"), "res/t_base_item.res");
}

// The hand-made table is version 1 with one row: length 7 and en_only, then length 2 and hi.
TEST_F(LoadFixture, LanguageTableIsFetchedFromItsFolder) {
    DataBase db;
    db.LanguageAsset = LanguageConfigName{"EN", {"t_base_text_hint"}, {}};
    db.DoLanguageName();
    LoadConfigManager::languageDatabase = &db;
    // Only the per-language copy holds the key "en_only".
    std::vector<uint8_t> hint = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 7, 'e', 'n', '_', 'o', 'n', 'l', 'y', 0, 0, 0, 2, 'h',
                                 'i'};
    // The folder and file name must match what ConfigRelativePath returns for this language,
    // placed below assetbundles_android/svrconfig.
    auto dir = data_ / "assetbundles_android/svrconfig/res/mutilanguage/en";
    fs::create_directories(dir);
    ASSERT_TRUE(engine::files::WriteAllBytes(dir / "t_base_text_hint_en.res", hint));
    manager_.LoadFromLocal();
    ASSERT_TRUE(Run());
    EXPECT_EQ(LoadConfigManager::TextHintContainer->dict.Get("en_only")->CONTENT, "hi");
}

TEST_F(LoadFixture, MissingOrBrokenTableFailsVisiblyInsteadOfWaiting) {
    // The package has the demo tables; an update copy of the general table that does not read.
    auto dir = data_ / "assetbundles_android/svrconfig/res";
    fs::create_directories(dir);
    // The header promises one row, but the four 0xFF bytes stand where the length of KEY is read,
    // and no string of that length can follow.
    ASSERT_TRUE(engine::files::WriteAllBytes(dir / "t_base_general.res", std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 1,
                                                                                             0xFF, 0xFF, 0xFF, 0xFF}));
    engine::LogCapture log;
    manager_.LoadFromLocal();
    EXPECT_FALSE(Run());
    ASSERT_TRUE(manager_.hasLoadFailed());
    EXPECT_EQ(manager_.failedTables()[0], "res/t_base_general.res");
    // The package still holds a readable general table, so a null container shows that a refused
    // update copy is not replaced by the package one.
    EXPECT_EQ(LoadConfigManager::generalContainer, nullptr);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "res/t_base_general.res refused: row 1: field KEY"));

    // A table in neither folder: given up after the retries, with the url logged.
    LoadConfigManager::ResetTables();
    engine::paths::SetPackageFolder(data_ / "nowhere");
    // The broken copy has to go as well, or the general table would still be found and refused
    // instead of missing.
    fs::remove(dir / "t_base_general.res");
    // A fresh manager starts with an empty failure list, so the count below is not mixed with the
    // failure above.
    LoadConfigManager other;
    config::ConfigFileFetcher fetcher;
    other.SetFetcher(&fetcher);
    other.LoadFromLocal();
    // The wait is for the fetcher to run dry, not for completion, which never comes here; retries
    // keep a file pending over several frames.
    for (int i = 0; i < 300 && fetcher.pending() > 0; ++i) fetcher.Update();
    EXPECT_FALSE(other.isLoadComplate());
    EXPECT_TRUE(other.hasLoadFailed());
    EXPECT_EQ(other.failedTables().size(), 237u) << "every queued table; the one beyond the queue is only absent";
    EXPECT_TRUE(log.Contains("下载配置表失败：file://"));
}

TEST(LoadConfigManagerStatics, MakeVersionAndNullCheck) {
    // The number is split into four bytes, highest first: 63578 = 248 * 256 + 90, so the two upper
    // bytes are 0.
    EXPECT_EQ(LoadConfigManager::make_version(63578), "0.0.248.90");
    EXPECT_EQ(LoadConfigManager::make_version(0x01020304), "1.2.3.4");
    LoadConfigManager m;
    m.step = 5;
    m.DoCheckConfig(nullptr);
    // A null config must not count as a loaded table, so the step stays where it was.
    EXPECT_EQ(m.step, 5);
    // Nothing registers m explicitly; constructing a manager makes it the instance.
    EXPECT_EQ(LoadConfigManager::Instance(), &m);
}
