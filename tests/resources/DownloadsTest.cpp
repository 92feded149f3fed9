// The download queue and the second download against the resource-server stand-in.
#include "ServerFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "peers/resources/ResourceServerStandIn.h"
#include "resources/downloads/DLManager.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "resources/downloads/SecondDownLoadMannager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/downloads/UpManager.h"

using namespace restest;
using M = AssetBundles::AssetBundleManager;

class Downloads : public ServerFixture {
protected:
    void Serve(const std::string& rel, const std::string& text) {
        fs::create_directories((tmp / "server" / rel).parent_path());
        std::ofstream(tmp / "server" / rel, std::ios::binary) << text;
    }
    std::string Url(const std::string& rel) const {
        return "http://" + server->HostPort() + "/assetbundles_android/" + rel;
    }
    std::shared_ptr<DownLoadFile> Config(const std::string& rel, std::vector<std::string>* got) {
        auto f = std::make_shared<DownLoadFile>();
        f->isConfig = true;
        f->configName = rel;
        f->url = Url(rel);
        f->doAction = [got](std::span<const uint8_t> data, DownLoadFile&) { got->emplace_back(data.begin(), data.end()); };
        return f;
    }
};

TEST_F(Downloads, ThreeErrorsThenSuccessFourErrorsFail) {
    Serve("svrconfig/a.res", "AAA");
    Serve("svrconfig/b.res", "BBB");
    std::string err;
    ASSERT_TRUE(server->faults().AddFail("/assetbundles_android/svrconfig/a.res=500:3", err));
    ASSERT_TRUE(server->faults().AddFail("/assetbundles_android/svrconfig/b.res=404:4", err));
    std::vector<std::string> got;
    dl->Add(Config("svrconfig/a.res", &got));
    dl->Add(Config("svrconfig/b.res", &got));
    dl->StartDownLoad();
    ASSERT_TRUE(PumpUntil([&] { return dl->DownLoadList.empty(); }));
    EXPECT_EQ(got, std::vector<std::string>{"AAA"});
    ASSERT_EQ(dl->Failed().size(), 1u);
    EXPECT_EQ(dl->Failed()[0]->configName, "svrconfig/b.res");
    EXPECT_EQ(server->CountOf("/assetbundles_android/svrconfig/a.res"), 4u);
    EXPECT_EQ(server->CountOf("/assetbundles_android/svrconfig/b.res"), 4u);
    EXPECT_EQ(dl->QueueCount, 0);
    EXPECT_FALSE(dl->isStart);
}

TEST_F(Downloads, SixTablesFiveAtOnceSameObjectOnce) {
    std::vector<std::string> got;
    std::vector<std::shared_ptr<DownLoadFile>> files;
    for (int i = 0; i < 6; ++i) {
        Serve("t" + std::to_string(i), std::to_string(i));
        files.push_back(Config("t" + std::to_string(i), &got));
        dl->Add(files.back());
    }
    dl->Add(files[0]);
    EXPECT_EQ(dl->Count(), 6);
    dl->StartDownLoad();
    Frames(1);
    EXPECT_EQ(dl->QueueCount, 5);
    EXPECT_EQ(files[5]->state, DownloadState::Waiting);
    ASSERT_TRUE(PumpUntil([&] { return got.size() == 6; }));
    dl->StopDownLoad();
    EXPECT_EQ(dl->Count(), 0);
}

// Tables in the package and data folders are read without a web request and handed over on
// the queue's next update, as a finished request's; a missing one is retried, then given up; an
// address outside both folders is no local read (its request is refused).
TEST_F(Downloads, LocalTablesAreReadWithoutARequestAndGivenUpWhenMissing) {
    const fs::path inPackage = PackageBundles() / "svrconfig/res/a.res", inData = DataBundles() / "svrconfig/res/b.res",
                   outside = tmp / "outside.res";
    for (const auto& [file, text] : {std::pair{inPackage, "AAA"}, std::pair{inData, "BBB"}, std::pair{outside, "OUT"}}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<std::string> got;
    std::vector<std::shared_ptr<DownLoadFile>> files;
    for (const fs::path& file : {inPackage, inData, PackageBundles() / "svrconfig/res/missing.res", outside}) {
        files.push_back(Config(file.filename().string(), &got));
        files.back()->url = "file://" + file.generic_string();
        dl->Add(files.back());
    }
    dl->StartDownLoad();
    Frames(1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(files[i]->readLocally) << files[i]->configName;
        EXPECT_EQ(files[i]->www, nullptr) << files[i]->configName;
        EXPECT_EQ(files[i]->state, DownloadState::Downloading) << files[i]->configName;
    }
    EXPECT_FALSE(files[3]->readLocally);
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"AAA", "BBB"}));
    ASSERT_TRUE(PumpUntil([&] { return dl->DownLoadList.empty(); }));
    EXPECT_EQ(got, (std::vector<std::string>{"AAA", "BBB"}));
    std::vector<std::string> failed;
    for (const auto& f : dl->Failed()) failed.push_back(f->configName);
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (std::vector<std::string>{"missing.res", "outside.res"}));
    EXPECT_EQ(files[2]->retryTime, DLManager::ReTryMax + 1);
    EXPECT_EQ(dl->QueueCount, 0);
}

TEST_F(Downloads, ResourceFileIsCheckedWrittenAndListed) {
    Serve("audio/ok.corvpak", "good bytes");
    Serve("audio/bad.corvpak", "good bytes");
    auto entry = [&](const std::string& name, const std::string& md5) {
        auto g = std::make_shared<GameFileVersionConfig>();
        g->filename = name;
        g->md5text = md5;
        g->fileSize = 10;
        g->useLocal = 0;
        auto f = std::make_shared<DownLoadFile>(g);
        f->url = "http://" + server->HostPort() + "/assetbundles_android/";
        return f;
    };
    const std::string md5 = engine::digest::Md5Hex(std::string_view("good bytes"));
    server->faults().AddCorrupt("/assetbundles_android/audio/bad.corvpak");
    dl->Add(entry("/audio/ok.corvpak", md5));
    dl->Add(entry("/audio/bad.corvpak", md5));
    dl->Add(entry("/../escape.corvpak", ""));
    dl->StartDownLoad();
    ASSERT_TRUE(PumpUntil([&] { return dl->DownLoadList.empty(); }));
    EXPECT_TRUE(fs::exists(DataBundles() / "audio/ok.corvpak"));
    EXPECT_FALSE(fs::exists(DataBundles() / "audio/bad.corvpak"));  // a corrupt copy is never kept
    EXPECT_FALSE(fs::exists(tmp / "data" / "escape.corvpak"));
    auto list = engine::files::ReadAllText(DataBundles() / "rr.dat");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, "/audio/ok.corvpak," + md5 + ",10,0\n");
    EXPECT_EQ(dl->Failed().size(), 2u);
}

// A resource-list file comes from the update queue's last server path (its name with blanks
// as "%20"), not from the base its user set; the record keeps the address, its write attempts
// and the last request error.
TEST_F(Downloads, AListFileComesFromTheQueuesServerPath) {
    Serve("audio/my file.corvpak", "bytes");
    const std::string saved = DownloadFilesManager::serverPath;
    DownloadFilesManager::serverPath = "http://" + server->HostPort() + "/assetbundles_android/";
    auto make = [&](const std::string& name) {
        auto g = std::make_shared<GameFileVersionConfig>();
        g->filename = name;
        g->useLocal = 0;
        auto f = std::make_shared<DownLoadFile>(g);
        f->url = "http://127.0.0.1:1/elsewhere/";  // the checker's own base: not used
        return f;
    };
    auto ok = make("/audio/my file.corvpak"), missing = make("/audio/none.corvpak");
    dl->Add(ok);
    dl->Add(missing);
    dl->StartDownLoad();
    ASSERT_TRUE(PumpUntil([&] { return dl->DownLoadList.empty(); }));
    EXPECT_EQ(ok->state, DownloadState::Success);
    EXPECT_TRUE(fs::exists(DataBundles() / "audio/my file.corvpak"));
    EXPECT_EQ(ok->url, DownloadFilesManager::serverPath + "audio/my%20file.corvpak");
    EXPECT_EQ(ok->saveFailedTime, 1);
    EXPECT_EQ(server->CountOf("/assetbundles_android/audio/none.corvpak"), size_t(DLManager::ReTryMax + 1));
    EXPECT_EQ(missing->error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->url, DownloadFilesManager::serverPath + "audio/none.corvpak") << "no name appended twice";
    DownloadFilesManager::serverPath = saved;
}

TEST_F(Downloads, SecondDownloadFetchesOnceForTwoRequests) {
    AssetBundles::AssetbundlePath::ServerAssetIp = server->HostPort();
    SectionUpdateManager::EnableUpdate = true;
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    SectionUpdateManager::allLoadedResource.clear();
    // The file waits in a package of the section update, which records it once fetched.
    const Bytes bundle = TemplateBundle("particle/far.prefab.corvpak", "far");
    SectionUpdateManager section;
    GameFileVersionConfig far;
    far.filename = "/particle/far.prefab.corvpak", far.md5text = engine::digest::Md5Hex(bundle), far.priority = 2;
    section.AddUnLoadedResource(far);
    Write(tmp / "server", "particle/far.prefab.corvpak", bundle);
    Manifests("particle/far.prefab.corvpak:\n");
    // A script patch of the quit does not touch how ended entries leave the list.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>("__SecondDownLoadMannager__QuitGame_Void__Delegate", [](void*) {}));
    auto* a = manager->CreatParticleAB("far", false, true);
    auto* b = manager->CreatParticleAB("far", false, true);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->IsDone());
    ASSERT_TRUE(PumpUntil([&] { return a->IsDone() && b->IsDone(); }));
    EXPECT_TRUE(a->AssetOjbect);
    EXPECT_TRUE(b->AssetOjbect);
    EXPECT_EQ(server->CountOf("/assetbundles_android/particle/far.prefab.corvpak"), 1u);
    EXPECT_TRUE(SectionUpdateManager::IsResInLocal("particle/far.prefab.corvpak"));
    EXPECT_TRUE(second->SecondDownLoadList.empty()) << "the ended entry left the list";
    EXPECT_TRUE(second->loadingFileDic.empty());
    hotfix::ClearSlot("__SecondDownLoadMannager__QuitGame_Void__Delegate");
    AssetBundles::ABLoadInfo::Release(a);
    AssetBundles::ABLoadInfo::Release(b);
    SectionUpdateManager::EnableUpdate = false;
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    AssetBundles::AssetbundlePath::ServerAssetIp.clear();
}

// Two bundles wait for one dependency still downloading: each takes its own reference on it, so
// releasing the first leaves it open under the second.
TEST_F(Downloads, ADependencyFetchedForTwoBundlesIsHeldOncePerBundle) {
    AssetBundles::AssetbundlePath::ServerAssetIp = server->HostPort();
    SectionUpdateManager::EnableUpdate = true;
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    SectionUpdateManager::allLoadedResource.clear();
    for (const char* name : {"a", "b"}) {
        const std::string path = std::string("particle/") + name + ".prefab.corvpak";
        AddTemplate(path, name);
        SectionUpdateManager::allLoadedResource[path] = {};
    }
    const std::string dep = "shared/dep.corvpak";
    Write(tmp / "server", dep, TextBundle(dep, "dep"));
    Manifests("particle/a.prefab.corvpak: shared/dep.corvpak\nparticle/b.prefab.corvpak: shared/dep.corvpak\n"
              "shared/dep.corvpak:\n");
    auto* a = manager->CreatParticleAB("a", false, true);
    auto* b = manager->CreatParticleAB("b", false, true);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(PumpUntil([&] { return a->IsDone() && b->IsDone(); }));
    EXPECT_TRUE(a->AssetOjbect);
    EXPECT_TRUE(b->AssetOjbect);
    EXPECT_EQ(server->CountOf("/assetbundles_android/" + dep), 1u);
    EXPECT_EQ(M::RefCount(dep), 2);
    M::UnloadAssetBundle("particle/a.prefab.corvpak", false, false, false);
    EXPECT_TRUE(M::IsOpen(dep));
    EXPECT_EQ(M::RefCount(dep), 1);
    M::UnloadAssetBundle("particle/b.prefab.corvpak", false, false, false);
    EXPECT_FALSE(M::IsOpen(dep));
    AssetBundles::ABLoadInfo::Release(a);
    AssetBundles::ABLoadInfo::Release(b);
    SectionUpdateManager::EnableUpdate = false;
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    SectionUpdateManager::allLoadedResource.clear();
    AssetBundles::AssetbundlePath::ServerAssetIp.clear();
}

TEST_F(Downloads, ADownloadThatFailsForGoodEndsItsRequest) {
    AssetBundles::AssetbundlePath::ServerAssetIp = server->HostPort();
    SectionUpdateManager::EnableUpdate = true;
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    bool flagged = false;
    resources::links().setDownLoadError = [&] { flagged = true; };
    Manifests("particle/gone.prefab.corvpak:\n");
    auto* h = manager->CreatParticleAB("gone", false, true);
    ASSERT_TRUE(PumpUntil([&] { return h->IsDone(); }));
    EXPECT_FALSE(h->AssetOjbect);
    EXPECT_TRUE(flagged);
    EXPECT_EQ(server->CountOf("/assetbundles_android/particle/gone.prefab.corvpak"), 4u);
    EXPECT_EQ(M::m_DownloadingErrors["particle/gone.prefab.corvpak"], "particle/gone.prefab.corvpak 下载失败");
    AssetBundles::ABLoadInfo::Release(h);
    SectionUpdateManager::EnableUpdate = false;
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    AssetBundles::AssetbundlePath::ServerAssetIp.clear();
}

TEST_F(Downloads, RoleStepHoldsTheEnterButtonUntilTheLastArrivalAndLetsGoOfAFailure) {
    AssetBundles::AssetbundlePath::ServerAssetIp = server->HostPort();
    SectionUpdateManager::EnableUpdate = true;
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    std::vector<bool> button;
    resources::links().inRoleStep = [] { return true; };
    resources::links().roleEnterButton = [&](bool ready) { button.push_back(ready); };
    Write(tmp / "server", "particle/a.prefab.corvpak", TemplateBundle("particle/a.prefab.corvpak", "a"));
    Manifests("particle/a.prefab.corvpak:\nparticle/missing.prefab.corvpak:\n");
    auto* ok = manager->CreatParticleAB("a", false, true);
    auto* gone = manager->CreatParticleAB("missing", false, true);
    EXPECT_EQ(second->needWaitDownLoadRes.size(), 2u);
    ASSERT_FALSE(button.empty());
    EXPECT_FALSE(button.back());
    ASSERT_TRUE(PumpUntil([&] { return ok->IsDone() && gone->IsDone(); }));
    EXPECT_TRUE(second->needWaitDownLoadRes.empty());
    EXPECT_TRUE(button.back());  // usable again although one file failed
    AssetBundles::ABLoadInfo::Release(ok);
    AssetBundles::ABLoadInfo::Release(gone);
    SectionUpdateManager::EnableUpdate = false;
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    AssetBundles::AssetbundlePath::ServerAssetIp.clear();
}

TEST_F(Downloads, OlderUpdaterQueuesTheListedFilesThatAreNotLocal) {
    auto* up = engine::GameObject::Create("Up")->AddComponent<UpManager>().get();
    up->assetIp = server->HostPort();
    const std::string have = engine::digest::Md5Hex(std::string_view("have"));
    const std::string fresh = engine::digest::Md5Hex(std::string_view("fresh"));
    Serve("version.txt", "205");
    Serve("rr.corvpak", "filename,md5text,fileSize\n/audio/have.corvpak," + have + ",4\n/audio/fresh.corvpak," + fresh + ",5\n");
    Serve("audio/fresh.corvpak", "fresh");
    fs::create_directories(DataBundles());
    std::ofstream(DataBundles() / "rr.dat") << "filename,md5text,fileSize\n/audio/have.corvpak," << have
                                             << ",4\n/audio/old.corvpak,m0,3\n";
    up->StartUpdate();
    ASSERT_TRUE(PumpUntil([&] { return up->queued == 1 && dl->DownLoadList.empty() && !up->RemoteVersion.empty(); }));
    EXPECT_EQ(up->RemoteVersion, "205");
    EXPECT_EQ(up->LocalVersion, "205");  // written when missing, then read
    EXPECT_TRUE(fs::exists(DataBundles() / "audio/fresh.corvpak"));
    auto list = engine::files::ReadAllText(DataBundles() / "rr.dat");
    ASSERT_TRUE(list);
    EXPECT_NE(list->find("/audio/fresh.corvpak," + fresh + ",5,0\n"), std::string::npos) << *list;
    EXPECT_EQ(server->CountOf("/assetbundles_android/audio/have.corvpak"), 0u);
}

// The recorded version goes into every request's query: read without its line end.
TEST_F(Downloads, OlderUpdaterReadsTheLocalVersionWithoutItsLineEndAndReturnsItsList) {
    auto* up = engine::GameObject::Create("Up")->AddComponent<UpManager>().get();
    up->assetIp = server->HostPort();
    Serve("version.txt", "308");
    fs::create_directories(DataBundles());
    std::ofstream(DataBundles() / "version.txt") << "307\r\n";
    std::ofstream(DataBundles() / "rr.dat") << "filename,md5text,fileSize\n/a/x.corvpak,m1,4\n/a/y.corvpak,m2,5\n";
    up->DoCheckVerFile();
    ASSERT_TRUE(PumpUntil([&] { return !up->RemoteVersion.empty(); }));
    Frames(1);
    EXPECT_EQ(up->LocalVersion, "307");
    EXPECT_EQ(up->VerRandom().rfind("?307_", 0), 0u) << up->VerRandom();
    const auto list = up->LoadLocalFileList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].filename, "/a/y.corvpak");
    EXPECT_EQ(list[1].useLocal, 1);
    // The header goes wherever it stands; five pieces or fewer are no list at all.
    const auto joined = up->ConvertToVerConfg("/a/x.corvpak,m1,4\nfilename,md5text,fileSize\n/a/y.corvpak,m2,5\n", 0);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[1].filename, "/a/y.corvpak");
    EXPECT_TRUE(up->ConvertToVerConfg("filename,md5text,fileSize\n/a/x.corvpak,m1,4\n", 0).empty());
    // The newest checker is the live one.
    auto* second = engine::GameObject::Create("Up2")->AddComponent<UpManager>().get();
    EXPECT_EQ(UpManager::Instance(), second);
}

TEST(OlderUpdaterSlots, EveryOperationCanBeReplaced) {
    for (const char* name :
         {"__UpManager__Awake_Void__Delegate", "__UpManager__OnDestroy_Void__Delegate",
          "__UpManager__get_ResPath_String__Delegate", "__UpManager__get_VerRandom_String__Delegate",
          "__UpManager__get_LocalAssetsPath_String__Delegate", "__UpManager__get_Instance_UpManager__Delegate",
          "__UpManager__StartUpdate_Void__Delegate", "__UpManager__DoCheckVerFile_Void__Delegate",
          "__UpManager__DoCheckFileList_Void__Delegate", "__UpManager___LoadRemoteVerFile_IEnumerator__Delegate",
          "__UpManager___LoadRemoteFileList_IEnumerator__Delegate", "__UpManager__LoadLocalVerFile_Void__Delegate",
          "__UpManager__LoadLocalFileList_List__Delegate", "__UpManager__ConvertToVerConfg_String_Int32_List__Delegate",
          "__UpManager__StartDownLoad_Void__Delegate"})
        EXPECT_NE(hotfix::ILHFieldDelegateName::Find(name), nullptr) << name;
    UpManager up;
    up.assetIp = "host";
    ASSERT_TRUE(hotfix::FillSlot<std::string(void*)>("__UpManager__get_ResPath_String__Delegate",
                                                     [&](void* self) { return self == &up ? "patched" : "other"; }));
    EXPECT_EQ(up.ResPath(), "patched");
    hotfix::ClearSlot("__UpManager__get_ResPath_String__Delegate");
    EXPECT_EQ(up.ResPath(), "http://host/assetbundles_android/");
}

