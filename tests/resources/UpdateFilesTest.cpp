// The update manager's list files: the rewrite at the end, the download log and the check of
// the local list against the files present.
#include "ResFixture.h"

#include "engine/io/Files.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/update/UpdateManager.h"

using namespace restest;

namespace {

std::shared_ptr<GameFileVersionConfig> E(std::string name, std::string md5, int size, int priority, int local = 0) {
    auto e = std::make_shared<GameFileVersionConfig>();
    *e = GameFileVersionConfig{std::move(name), std::move(md5), size, local, priority};
    return e;
}

class UpdateFiles : public ResFixture {
protected:
    std::string Read(const fs::path& p) { return engine::files::ReadAllText(p).value_or("<missing>"); }
    fs::path Rr() { return UpdateManager::LocalAssetsPath() / "rr.dat"; }
};

}  // namespace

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
    EXPECT_EQ(Read(Rr()), "filename,md5text,fileSize,priority\r\n/a.corvpak,aa,10,0\n/ui/b.corvpak,bb,20,3\n");
    EXPECT_FALSE(fs::exists(engine::files::AtomicTempPath(Rr())));
}

TEST_F(UpdateFiles, DownloadLogAppendsWithItsOwnHeader) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    const fs::path log = UpdateManager::LocalAssetsPath() / "CurDownLoad.txt";
    auto a = E("/a", "m", 1, 0, 1);
    m->WriteCurGameFileVersionConfigInfor(a.get());
    m->WriteCurGameFileVersionConfigInfor(a.get());
    m->WriteCurGameFileVersionConfigInfor(nullptr);
    EXPECT_EQ(Read(log), "filename,md5text,fileSize,useLocal\n/a,m,1,1\n/a,m,1,1\n");
    m->WriteCurDownLoadInforFileToDisk(log, "end\n");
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
    EXPECT_EQ(UpdateManager::DropMissingListLines(Rr(), dir), 2);
    // Of two lines for one missing file only the first goes; a name outside the folder goes.
    EXPECT_EQ(Read(Rr()),
              "filename,md5text,fileSize,priority\n/here.corvpak,m,1,0\n/ui/b.corvpak,m,1,0\n/gone.corvpak,m2,1,0\n");
    EXPECT_EQ(UpdateManager::DropMissingListLines(dir / "none.dat", dir), 0);
}

TEST_F(UpdateFiles, InstallerChangeWipesAndReappliesTheRunSettings) {
    auto go = engine::GameObject::Create("Update");
    auto* m = go->AddComponent<UpdateManager>().get();
    m->APKToolsVersion = 7;
    engine::Settings::Reload();  // the store of this test's data folder
    int reapplied = 0;
    UpdateManager::ReapplyRunSettings = [&] {
        ++reapplied;
        engine::Settings::SetString("AssetIp", "127.0.0.1:9");
    };
    struct Case {
        const char* what;
        const char* stored;  // nullptr: no key
        bool wiped;
    } const cases[] = {{"first run", nullptr, false}, {"same build", "7", false}, {"other build", "6", true}};
    for (const auto& c : cases) {
        engine::Settings::DeleteAll();
        reapplied = 0;
        if (c.stored) engine::Settings::SetString("APKToolsVersion", c.stored);
        engine::Settings::SetString("ShowLevel", "1");
        engine::Settings::SetString("AssetIp", "127.0.0.1:9");
        engine::files::WriteAllText(Rr(), "filename,md5text,fileSize,priority\r\n");
        engine::files::WriteAllText(UpdateManager::LocalAssetsPath() / "ui" / "a.corvpak", "x");
        EXPECT_EQ(m->CheckInstallerChange(), c.wiped) << c.what;
        EXPECT_EQ(engine::Settings::GetString("APKToolsVersion"), "7") << c.what;
        EXPECT_EQ(engine::Settings::HasKey("ShowLevel"), !c.wiped) << c.what;
        EXPECT_EQ(engine::Settings::GetString("AssetIp"), "127.0.0.1:9") << c.what;
        EXPECT_EQ(reapplied, c.wiped ? 1 : 0) << c.what;
        EXPECT_EQ(fs::exists(Rr()), !c.wiped) << c.what;
        EXPECT_EQ(fs::exists(UpdateManager::LocalAssetsPath() / "ui" / "a.corvpak"), !c.wiped) << c.what;
    }
    UpdateManager::ReapplyRunSettings = nullptr;
    engine::Settings::DeleteAll();
}
