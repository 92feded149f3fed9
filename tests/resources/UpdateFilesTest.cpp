// The update manager's list files: the rewrite at the end, the download log and the check of
// the local list against the files present.
#include "uikit/UIProgressBar.h"
#include "ResFixture.h"

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/object/Objects.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/update/UpdateManager.h"
#include "resources/update/UpdateStep_CheckVersionNum.h"

using namespace restest;

namespace {

// The local flag comes last here so that calls can omit it, but the struct has it before the
// priority. Keep the initializer in the struct's order: both are ints, and a swap would compile.
std::shared_ptr<GameFileVersionConfig> E(std::string name, std::string md5, int size, int priority, int local = 0) {
    auto e = std::make_shared<GameFileVersionConfig>();
    *e = GameFileVersionConfig{std::move(name), std::move(md5), size, local, priority};
    return e;
}

class UpdateFiles : public ResFixture {
protected:
    // A file that is not there reads as "<missing>", which a comparison can tell from an empty
    // one.
    std::string Read(const fs::path& p) { return engine::files::ReadAllText(p).value_or("<missing>"); }
    fs::path Rr() { return UpdateManager::LocalAssetsPath() / "rr.dat"; }
};

}  // namespace

// The list is written only when at least one real entry exists, and null entries between real ones
// are skipped.
TEST_F(UpdateFiles, VersionFileIsHeaderAndOneLinePerEntry) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    m->WriteVersionFileToDisk();  // nothing handed over: nothing written
    EXPECT_FALSE(fs::exists(Rr()));
    m->serverFilesInfor = {nullptr, nullptr};
    m->WriteVersionFileToDisk();  // no line: nothing written
    EXPECT_FALSE(fs::exists(Rr()));
    m->serverFilesInfor = {E("/a.corvpak", "aa", 10, 0), nullptr, E("/ui/b.corvpak", "bb", 20, 3)};
    m->WriteVersionFileToDisk();
    // The header ends with a carriage return and line feed, the entries with a line feed alone.
    EXPECT_EQ(Read(Rr()), "filename,md5text,fileSize,priority\r\n/a.corvpak,aa,10,0\n/ui/b.corvpak,bb,20,3\n");
    // The temporary file beside the list must not stay behind after the write.
    EXPECT_FALSE(fs::exists(engine::files::AtomicTempPath(Rr())));
}

// Each call appends, and the header goes in only once, when the log is started. Its fourth column
// is useLocal, not the priority of rr.dat.
TEST_F(UpdateFiles, DownloadLogAppendsWithItsOwnHeader) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    const fs::path log = UpdateManager::LocalAssetsPath() / "CurDownLoad.txt";
    // Priority 0 and local flag 1 differ, so the 1 that ends each logged line can only be the
    // flag.
    auto a = E("/a", "m", 1, 0, 1);
    m->WriteCurGameFileVersionConfigInfor(a.get());
    m->WriteCurGameFileVersionConfigInfor(a.get());
    m->WriteCurGameFileVersionConfigInfor(nullptr);
    EXPECT_EQ(Read(log), "filename,md5text,fileSize,useLocal\n/a,m,1,1\n/a,m,1,1\n");
    m->WriteCurDownLoadInforFileToDisk(log, "end\n");
    // With the switch off, the call leaves the file as it is.
    m->Bl_LogCurDownFile = false;
    m->WriteCurDownLoadInforFileToDisk(log, "not logged\n");
    EXPECT_EQ(Read(log), "filename,md5text,fileSize,useLocal\n/a,m,1,1\n/a,m,1,1\nend\n");
}

TEST_F(UpdateFiles, ListCheckDropsTheLinesOfMissingFiles) {
    const fs::path dir = UpdateManager::LocalAssetsPath();
    fs::create_directories(dir / "ui");
    engine::files::WriteAllText(dir / "here.corvpak", "x");
    engine::files::WriteAllText(dir / "ui" / "b.corvpak", "x");
    engine::files::WriteAllText(Rr(),
                                "filename,md5text,fileSize,priority\r\n/here.corvpak,m,1,0\n/gone.corvpak,m,1,0\n"
                                "/ui/b.corvpak,m,1,0\n/gone.corvpak,m2,1,0\n/../here.corvpak,m,1,0\n");
    // The two dropped lines are the first /gone.corvpak and /../here.corvpak. The latter goes by
    // its name, whatever file the path would lead to.
    EXPECT_EQ(UpdateManager::DropMissingListLines(Rr(), dir), 2);
    // Of two lines for one missing file only the first goes; a name outside the folder goes; the
    // kept lines stay as they were, the header's carriage return with it.
    EXPECT_EQ(Read(Rr()),
              "filename,md5text,fileSize,priority\r\n/here.corvpak,m,1,0\n/ui/b.corvpak,m,1,0\n/gone.corvpak,m2,1,0\n");
    // A list that does not exist counts as nothing dropped.
    EXPECT_EQ(UpdateManager::DropMissingListLines(dir / "none.dat", dir), 0);
}

// A stored build number that differs from the component's wipes the settings and the downloaded
// files. No stored number means a first run and wipes nothing.
TEST_F(UpdateFiles, InstallerChangeWipesAndReappliesTheRunSettings) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    m->APKToolsVersion = 7;
    engine::Settings::Reload();  // the store of this test's data folder
    // These are put back after a wipe, which is why AssetIp survives in the third case while
    // ShowLevel does not.
    UpdateManager::runSettings = {{"AssetIp", "127.0.0.1:9"}};
    struct Case {
        const char* what;
        const char* stored;  // nullptr: no key
        bool wiped;
    } const cases[] = {{"first run", nullptr, false}, {"same build", "7", false}, {"other build", "6", true}};
    // Settings and files are laid out anew for each case, so no case depends on what an earlier
    // one wiped.
    for (const auto& c : cases) {
        engine::Settings::DeleteAll();
        if (c.stored) engine::Settings::SetString("APKToolsVersion", c.stored);
        engine::Settings::SetString("ShowLevel", "1");
        engine::Settings::SetString("AssetIp", "127.0.0.1:9");
        engine::files::WriteAllText(Rr(), "filename,md5text,fileSize,priority\r\n");
        engine::files::WriteAllText(UpdateManager::LocalAssetsPath() / "ui" / "a.corvpak", "x");
        EXPECT_EQ(m->CheckInstallerChange(), c.wiped) << c.what;
        // The current build number is stored in all three cases, so the next start with the same
        // build finds a match.
        EXPECT_EQ(engine::Settings::GetString("APKToolsVersion"), "7") << c.what;
        EXPECT_EQ(engine::Settings::HasKey("ShowLevel"), !c.wiped) << c.what;
        EXPECT_EQ(engine::Settings::GetString("AssetIp"), "127.0.0.1:9") << c.what;
        EXPECT_EQ(fs::exists(Rr()), !c.wiped) << c.what;
        EXPECT_EQ(fs::exists(UpdateManager::LocalAssetsPath() / "ui" / "a.corvpak"), !c.wiped) << c.what;
    }
    // The run settings are static and would otherwise reach the tests that follow.
    UpdateManager::runSettings.clear();
    engine::Settings::DeleteAll();
}

// Both readers accept blanks around the number and a sign. They differ on bad text: the server's
// version is then empty, so it cannot pass for a real 0, while the local one falls back to 0.
// "1.5" is not cut to 1, and 99999999999 does not fit an int, so it counts as bad text too.
TEST(VersionTexts, ServerMustBeANumberLocalReadsZero) {
    engine::LogCapture quiet;
    struct Case {
        const char* text;
        std::optional<int> server;
        int local;
    } const cases[] = {
        {"12", 12, 12}, {" 7\r\n", 7, 7}, {"-3", -3, -3}, {"+4", 4, 4}, {"", std::nullopt, 0},
        {"1.5", std::nullopt, 0}, {"v2", std::nullopt, 0}, {"99999999999", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpdateStep_CheckVersionNum::ServerVersion(c.text), c.server) << c.text;
        EXPECT_EQ(UpdateStep_CheckVersionNum::LocalVersion(c.text), c.local) << c.text;
    }
    EXPECT_EQ(UpdateStep_CheckVersionNum::VersionText(15), "15");
}

// Files go at every depth shown here, but the folder ui stays.
TEST_F(UpdateFiles, EmptyingTheFolderKeepsItsFolders) {
    const fs::path dir = UpdateManager::LocalAssetsPath();
    engine::files::WriteAllText(dir / "ui" / "a.corvpak", "x");
    engine::files::WriteAllText(dir / "rr.dat", "x");
    EXPECT_TRUE(UpdateStep_CheckVersionNum::DeleteFolder(dir));
    EXPECT_TRUE(fs::is_directory(dir / "ui"));
    EXPECT_FALSE(fs::exists(dir / "ui" / "a.corvpak"));
    EXPECT_FALSE(fs::exists(dir / "rr.dat"));
    // A folder that does not exist is already empty, so this is a success.
    EXPECT_TRUE(UpdateStep_CheckVersionNum::DeleteFolder(dir / "missing"));
}

TEST_F(UpdateFiles, AFileThatCannotBeDeletedIsReportedWithItsCause) {
    const fs::path dir = UpdateManager::LocalAssetsPath();
    const fs::path stuck = dir / "ui" / "stuck.corvpak";
    engine::files::WriteAllText(stuck, "x");
    // Setting the mark needs a file system that has it and the right to use it; without them the
    // test is skipped, not failed.
    if (!SetImmutable(stuck, true)) GTEST_SKIP() << "no undeletable files here";
    engine::LogCapture log;
    std::string error;
    const bool emptied = UpdateStep_CheckVersionNum::DeleteFolder(dir, &error);
    // The mark comes off before the checks, since the fixture could not remove its temporary
    // folder while the file is still locked.
    SetImmutable(stuck, false);
    EXPECT_FALSE(emptied);
    EXPECT_NE(error.find(stuck.string()), std::string::npos) << error;
    // The log line ends with the same text that the caller gets in error.
    EXPECT_TRUE(log.Contains("UpdateStep_CheckVersionNum-->CheckVersionNumber()==>str_erLog:删除旧资源异常==>deleteDirectory:" +
                             dir.string() + "==>ex:" + error));
}

// The percentage is cut, not rounded, and stops at 100: 0.5 + 0.126 gives 62%, and 0.9 + 0.2 gives
// 100%.
TEST_F(UpdateFiles, PreloadBarStepsShowTheirPercent) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    struct Case {
        float start, add;
        const char* percent;
    } const cases[] = {{0.0f, 0.25f, "25%"}, {0.9f, 0.2f, "100%"}, {0.0f, 0.0f, "0%"}, {0.5f, 0.126f, "62%"}};
    for (const auto& c : cases) {
        m->loadResProgress = c.start;
        m->UpdateLoadResStep(c.add, "");
        EXPECT_EQ(m->downLoadPercentText, c.percent) << c.start << "+" << c.add;
        EXPECT_TRUE(m->downLoadPercentShown);
    }
    // Only the text is cut to whole percents; the progress itself keeps the full 0.626 of the last
    // case.
    EXPECT_EQ(m->loadResProgress, 0.626f);
    // With its bar, a step goes on from where the bar stands.
    auto barGo = engine::GameObject::Create("Bar", go->transform());
    m->UpdateProgressBar = barGo->AddComponent<UIProgressBar>();
    m->UpdateProgressBar->SetValue(0.5f);
    // Set apart from the bar's 0.5 on purpose: the step has to give 0.5 + 0.2 = 0.7, where this
    // field would lead to 0.3.
    m->loadResProgress = 0.1f;
    m->UpdateLoadResStep(0.2f, "");
    EXPECT_FLOAT_EQ(m->UpdateProgressBar->value(), 0.7f);
    EXPECT_EQ(m->downLoadPercentText, "70%");
    // With this switch on, a step no longer brings the percentage into view.
    m->EnableShieldedLoadingProcess = true;
    m->downLoadPercentShown = false;
    m->UpdateLoadResStep(0.1f, "");
    EXPECT_FALSE(m->downLoadPercentShown);
}

// The main address is used as it stands, while the fallback sites are picked by a static index.
// The index is advanced before each read, so starting from 0 the sites come as tlov_two,
// tlov_three, tlov and then tlov_two again.
TEST_F(UpdateFiles, AddressIndexWrapsAndPicksTheFallbackSite) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    m->assetIp = "10.0.0.5:8080";
    m->resAssetIp = UpdateManager::DefaultResAssetIps("127.0.0.1:9000");
    EXPECT_EQ(m->ServerPath(), "http://10.0.0.5:8080/assetbundles_android/");
    EXPECT_EQ(UpdateManager::GameConfigPath(), "Channels/normal/GameConfig.txt");
    UpdateManager::assetIpCurrentIndex = 0;
    const char* expected[] = {"http://127.0.0.1:9000/tlov_two/assetbundles_android/",
                              "http://127.0.0.1:9000/tlov_three/assetbundles_android/",
                              "http://127.0.0.1:9000/tlov/assetbundles_android/",
                              "http://127.0.0.1:9000/tlov_two/assetbundles_android/"};
    for (const char* e : expected) {
        UpdateManager::AdvanceAssetIpIndex();
        EXPECT_EQ(m->resServerPath(), e);
    }
    // The index is shared by all managers, so it goes back to 0 for the tests after this one.
    UpdateManager::assetIpCurrentIndex = 0;
}

TEST_F(UpdateFiles, CreationChecksTheListOnlyWhenBothSwitchesAreOn) {
    const fs::path dir = UpdateManager::LocalAssetsPath();
    const std::string list = "filename,md5text,fileSize,priority\n/gone.corvpak,m,1,0\n";
    // EnableDynamicDownloadResFile is on in both rounds, so only the second switch decides whether
    // the line of the missing file goes.
    for (bool on : {false, true}) {
        engine::files::WriteAllText(Rr(), list);
        auto go = engine::GameObject::Create("Update");
        // The object is inactive while the component is added, so the switches can be set before
        // the creation step runs; activating the object sets it off.
        go->SetActive(false);
        auto* m = go->AddComponent<UpdateManager>().get();
        m->EnableDynamicDownloadResFile = true;
        m->EnableCheckResIsComplete = on;
        go->SetActive(true);
        EXPECT_EQ(Read(Rr()), on ? "filename,md5text,fileSize,priority\n" : list) << on;
        engine::DestroyImmediate(go);
    }
}
