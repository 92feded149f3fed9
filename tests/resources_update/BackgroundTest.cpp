// The background download on its own queue against the resource-server stand-in: a start with
// nothing waiting, files stored and taken out of the caller's list, a finished file reported
// while nobody listens held for later, a requested file moved to the front; a file another
// downloader fetched handled as finished; the run's end in the map step; a section update that
// goes away while its run is on.
#include "../resources/ResFixture.h"

#include <fstream>

#include "engine/io/Digest.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "peers/resources/ResourceServerStandIn.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "common/GameTexts.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/LoadResPanelState.h"
#include "resources/downloads/SectionUpdateManager.h"

using namespace restest;

namespace {

// Exercises BackGroundDownLoad as a component on a game object, fetching real bytes from a local
// server. Serve writes a file into the server's folder and returns the entry describing it; a test
// lends a list of such entries to SetDownLoadConfig by pointer, calls StartDownload, then pumps
// frames until a callback or state shows the result. FetchedElsewhere adds a SectionUpdateManager,
// whose static members outlive a test and so are reset around it. RunEnd reuses that setup to
// compare a run's end inside and outside the map step.
class Background : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        fs::create_directories(tmp / "server");
        server = std::make_unique<peers::ResourceServerStandIn>(tmp / "server");
        go = engine::GameObject::Create("DownLoadManager");
        bg = go->AddComponent<BackGroundDownLoad>().get();
    }
    // The component goes with its object while the server still exists, and the base fixture is
    // torn down last, the reverse of SetUp. bg is a plain pointer into that object and must not be
    // used afterwards.
    void TearDown() override {
        if (go) engine::DestroyImmediate(go);
        server.reset();
        ResFixture::TearDown();
    }
    // Names start with a slash, which substr(1) drops: appending "/ui/a.corvpak" to a path as it
    // stands would replace the whole path instead of extending it. Digest and size are computed
    // from the same bytes that are served, so the entry matches the download.
    GameFileVersionConfig Serve(const std::string& name, const std::string& bytes) {
        fs::create_directories((tmp / "server" / name.substr(1)).parent_path());
        std::ofstream(tmp / "server" / name.substr(1), std::ios::binary) << bytes;
        GameFileVersionConfig e;
        e.filename = name;
        e.md5text = engine::digest::Md5Hex(std::string_view(bytes));
        e.fileSize = int(bytes.size());
        e.priority = 3;
        return e;
    }
    std::string SvrPath() const { return "http://" + server->HostPort() + "/assetbundles_android/"; }

    std::unique_ptr<peers::ResourceServerStandIn> server;
    engine::Ref<engine::GameObject> go;
    BackGroundDownLoad* bg = nullptr;
};

TEST_F(Background, AStartWithNothingWaitingOnlySetsThePanelState) {
    std::vector<GameFileVersionConfig> list;
    // The state is static, so it is first set to something other than start; otherwise a value
    // left by an earlier test could satisfy the check.
    LoadResPanelState::state = Download_States::pause;
    bg->SetDownLoadConfig(&list, SvrPath());
    bg->StartDownload();
    EXPECT_EQ(LoadResPanelState::state, Download_States::start);
    EXPECT_FALSE(bg->IsDownLoading());
}

TEST_F(Background, TheDownloadButtonAsksToStopARunningDownloadAndToGoOnOtherwise) {
    // Texts come back as "group/key", so the titles can be compared without depending on a
    // language.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "/" + std::string(k); });
    std::vector<std::string> titles;
    std::function<void()> sure;
    // Stands in for the dialog: it keeps the title and the confirm action, and calling sure()
    // later plays the player's press.
    resources::links().confirmDialog = [&](const std::string& title, std::function<void()> s) {
        titles.push_back(title);
        sure = std::move(s);
        return true;
    };
    std::vector<GameFileVersionConfig> list = {Serve("/ui/a.corvpak", "AAAA")};
    bg->SetDownLoadConfig(&list, SvrPath());
    bg->ShowDownLoadResOps(nullptr);  // nothing running: asks to go on
    ASSERT_EQ(titles, std::vector<std::string>{"downloading/continue"});
    sure();
    EXPECT_TRUE(bg->IsDownLoading());
    BackGroundDownLoad::OnDownloadButtonClick(nullptr);  // the main screen's binding; running: asks to stop
    ASSERT_EQ(titles.back(), "downloading/stop");
    sure();
    EXPECT_TRUE(bg->IsPaused());
    // The hook holds references to this test's locals, which end with the body.
    resources::links().confirmDialog = nullptr;
    common::GameTexts::SetLanguage({});
}

TEST_F(Background, StoredFilesLeaveTheCallersListAndTheRunEndsWell) {
    std::vector<GameFileVersionConfig> list = {Serve("/ui/a.corvpak", "AAAA"), Serve("/ui/b.corvpak", "BB")};
    std::vector<std::string> done;
    std::vector<bool> ends;
    bg->SetLoadFileSuccessCallBack([&](const GameFileVersionConfig& f) { done.push_back(f.filename); });
    bg->SetAllCompleteCallBack([&](bool ok) { ends.push_back(ok); });
    bg->SetDownLoadConfig(&list, SvrPath());
    bg->StartDownload();
    EXPECT_TRUE(bg->IsDownLoading());
    ASSERT_TRUE(PumpUntil([&] { return !ends.empty(); }));
    // Files are reported in list order, one call each, before the list is found empty.
    EXPECT_EQ(done, (std::vector<std::string>{"/ui/a.corvpak", "/ui/b.corvpak"}));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(bg->UpdateCompleted());
    EXPECT_FALSE(bg->IsDownLoading());
    EXPECT_TRUE(fs::exists(DataBundles() / "ui/b.corvpak"));
}

TEST_F(Background, APauseStopsTheRunAndAStartFetchesWhatIsLeft) {
    std::vector<GameFileVersionConfig> list = {Serve("/ui/a.corvpak", "AAAA"), Serve("/ui/b.corvpak", "BB")};
    std::vector<bool> ends;
    bg->SetAllCompleteCallBack([&](bool ok) { ends.push_back(ok); });
    bg->SetDownLoadConfig(&list, SvrPath());
    bg->StartDownload();
    // No frame is pumped between start and pause, so the run is stopped at its very beginning.
    bg->DownLoadPaused();
    EXPECT_TRUE(bg->IsPaused());
    EXPECT_FALSE(bg->IsDownLoading());
    // A pause is not an end: the completion callback must stay silent over these frames.
    Frames(5);
    EXPECT_TRUE(ends.empty());
    // The list is not handed over again; the component still works on the one it was lent.
    bg->StartDownload();
    EXPECT_FALSE(bg->IsPaused());
    ASSERT_TRUE(PumpUntil([&] { return !ends.empty(); }));
    EXPECT_TRUE(list.empty());
}

TEST_F(Background, RequestedFilesMoveToTheFrontOnlyTheFirstMatch) {
    std::vector<GameFileVersionConfig> list(4);
    const char* names[] = {"/ui/a.corvpak", "/scene/land_1.corvpak", "/scene/land_2.corvpak", "/ui/b.corvpak"};
    for (int i = 0; i < 4; ++i) list[size_t(i)].filename = names[i];
    bg->SetDownLoadConfig(&list, SvrPath());
    // "land_" occurs in two names, but only land_1 moves: a, land_1, land_2, b becomes land_1, a,
    // land_2, b.
    bg->RefreshDownloadQueue("land_");
    EXPECT_EQ(list[0].filename, "/scene/land_1.corvpak");
    EXPECT_EQ(list[1].filename, "/ui/a.corvpak");
    bg->RefreshDownloadQueue("nothing");
    bg->RefreshDownloadQueue("");
    EXPECT_EQ(list[0].filename, "/scene/land_1.corvpak");
    EXPECT_EQ(list[3].filename, "/ui/b.corvpak");
}

// A section update with one package of waiting files, as the background download meets it.
class FetchedElsewhere : public Background {
protected:
    void SetUp() override {
        Background::SetUp();
        SectionUpdateManager::allLoadedResource.clear();
        section = std::make_unique<SectionUpdateManager>();
        // Two entries share the name of b and differ only in digest, so a test can tell which one
        // was taken. The digests are mere labels, as nothing here is downloaded. Priority 2 puts
        // all three in the package with key 2.
        for (auto [name, md5] : {std::pair{"/ui/a.corvpak", "m1"}, {"/ui/b.corvpak", "m2"}, {"/ui/b.corvpak", "m3"}}) {
            GameFileVersionConfig e;
            e.filename = name, e.md5text = md5, e.fileSize = 7, e.priority = 2;
            section->AddUnLoadedResource(e);
        }
        bg->SetLoadFileSuccessCallBack([this](const GameFileVersionConfig& f) { done.push_back(f.md5text); });
    }
    void TearDown() override {
        section.reset();
        SectionUpdateManager::allLoadedResource.clear();
        SectionUpdateManager::curDownloadingPackage = nullptr;
        Background::TearDown();
    }
    // Gives an empty string when the list file does not exist.
    std::string LocalList() const {
        std::ifstream in(DataBundles() / "rr.dat");
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    std::vector<GameFileVersionConfig>& Package() { return section->resourcePackages.at(2)->unloadedResourceList; }

    std::unique_ptr<SectionUpdateManager> section;
    std::vector<std::string> done;
};

TEST_F(FetchedElsewhere, TheFirstMatchIsRecordedOnceAndHandledAsFinished) {
    // The path has no leading slash, yet it matches the entry "/ui/b.corvpak"; the loaded-resource
    // map is keyed without the slash too.
    BackGroundDownLoad::RemoveQueueResourceByPath("ui/b.corvpak");
    EXPECT_EQ(done, std::vector<std::string>{"m2"});
    EXPECT_EQ(LocalList(), "/ui/b.corvpak,m2,7,2\n");
    EXPECT_EQ(SectionUpdateManager::allLoadedResource.at("ui/b.corvpak").md5text, "m2");
    // Handled as the queue's own finished file: a waiting copy in the caller's list goes too.
    std::vector<GameFileVersionConfig> waiting = Package();
    bg->SetDownLoadConfig(&waiting, SvrPath());
    BackGroundDownLoad::RemoveQueueResourceByPath("ui/a.corvpak");
    EXPECT_EQ(done, (std::vector<std::string>{"m2", "m1"}));
    // The copy began with three entries, because handling b did not take it out of the package's
    // list. Only a leaves, so both entries of b remain.
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].filename, "/ui/b.corvpak");
}

TEST_F(FetchedElsewhere, APathOfNoWaitingFileChangesNothing) {
    // The path must match in full: an unknown name, a leading slash, an empty text and a bare file
    // name without its folder all miss.
    for (const char* path : {"ui/c.corvpak", "/ui/a.corvpak", "", "a.corvpak"}) {
        BackGroundDownLoad::RemoveQueueResourceByPath(path);
        EXPECT_TRUE(done.empty()) << path;
        EXPECT_FALSE(fs::exists(DataBundles() / "rr.dat")) << path;
        EXPECT_TRUE(SectionUpdateManager::allLoadedResource.empty()) << path;
        EXPECT_EQ(Package().size(), 3u) << path;
    }
    SectionUpdateManager::curDownloadingPackage = nullptr;
    section->resourcePackages.clear();
    BackGroundDownLoad::RemoveQueueResourceByPath("ui/a.corvpak");  // no package at all
    EXPECT_TRUE(done.empty());
}

class RunEnd : public FetchedElsewhere, public ::testing::WithParamInterface<bool> {};

TEST_P(RunEnd, OnTheMapClosesThePanelAndEmptiesTheLookedUpListElsewhereKeepsBoth) {
    const bool onMap = GetParam();
    int closed = 0;
    std::vector<bool> shown;
    resources::links().inMapStep = [onMap] { return onMap; };
    resources::links().resourcePanelClose = [&] { ++closed; };
    resources::links().showResourcePanel = [&](bool show) { shown.push_back(show); };
    BackGroundDownLoad::RemoveQueueResourceByPath("ui/a.corvpak");  // the package's list serves from here on
    ASSERT_EQ(Package().size(), 3u);
    // The run works on a list of its own, so a change in the package's size can only come from the
    // handling of the run's end.
    std::vector<GameFileVersionConfig> list = {Serve("/ui/x.corvpak", "XX")};
    std::vector<bool> ends;
    bg->SetAllCompleteCallBack([&](bool ok) { ends.push_back(ok); });
    bg->SetDownLoadConfig(&list, SvrPath());
    bg->StartDownload();
    ASSERT_TRUE(PumpUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(closed, onMap ? 1 : 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Package().size(), onMap ? 0u : 3u);
    resources::links().inMapStep = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Steps, RunEnd, ::testing::Bool());

TEST_F(Background, ASectionUpdateGoingAwayStopsItsRunAndLeavesNothingBehind) {
    SectionUpdateManager::allLoadedResource.clear();
    auto section = std::make_unique<SectionUpdateManager>();
    GameFileVersionConfig e = Serve("/ui/a.corvpak", "AAAA");
    // Serve sets priority 3; the package started below is looked up by priority, so it has to be
    // 1.
    e.priority = 1;
    section->AddUnLoadedResource(e);
    section->AddUnloadResourceOver(SvrPath());
    section->StartDownloadPackgeRes(1);
    ASSERT_TRUE(bg->IsDownLoading());
    // The manager goes while the download still works on its list, so its destructor has to stop
    // the run.
    section.reset();
    EXPECT_FALSE(bg->IsDownLoading());
    EXPECT_TRUE(bg->UpdateCompleted());  // no list of the gone manager is kept
    Frames(20);                           // nothing of it is called
    EXPECT_FALSE(fs::exists(DataBundles() / "ui/a.corvpak"));
    // A new manager binds anew and its run ends well.
    section = std::make_unique<SectionUpdateManager>();
    section->AddUnLoadedResource(e);
    section->AddUnloadResourceOver(SvrPath());
    section->StartDownloadPackgeRes(1);
    // Both conditions are awaited, since the stored file alone does not show that the run has
    // ended.
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(DataBundles() / "ui/a.corvpak") && !bg->IsDownLoading(); }));
    EXPECT_TRUE(section->GetPackage(1)->unloadedResourceList.empty());
    section.reset();
    SectionUpdateManager::allLoadedResource.clear();
    SectionUpdateManager::curDownloadingPackage = nullptr;
}

}  // namespace
