// The background download on its own queue against the resource-server stand-in: a start with
// nothing waiting, files stored and taken out of the caller's list, a finished file reported
// while nobody listens held for later, a requested file moved to the front.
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

using namespace restest;

namespace {

class Background : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        fs::create_directories(tmp / "server");
        server = std::make_unique<peers::ResourceServerStandIn>(tmp / "server");
        go = engine::GameObject::Create("DownLoadManager");
        bg = go->AddComponent<BackGroundDownLoad>().get();
    }
    void TearDown() override {
        if (go) engine::DestroyImmediate(go);
        server.reset();
        ResFixture::TearDown();
    }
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
    LoadResPanelState::state = Download_States::pause;
    bg->SetDownLoadConfig(&list, SvrPath());
    bg->StartDownload();
    EXPECT_EQ(LoadResPanelState::state, Download_States::start);
    EXPECT_FALSE(bg->IsDownLoading());
}

TEST_F(Background, TheDownloadButtonAsksToStopARunningDownloadAndToGoOnOtherwise) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "/" + std::string(k); });
    std::vector<std::string> titles;
    std::function<void()> sure;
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
    bg->DownLoadPaused();
    EXPECT_TRUE(bg->IsPaused());
    EXPECT_FALSE(bg->IsDownLoading());
    Frames(5);
    EXPECT_TRUE(ends.empty());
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
    bg->RefreshDownloadQueue("land_");
    EXPECT_EQ(list[0].filename, "/scene/land_1.corvpak");
    EXPECT_EQ(list[1].filename, "/ui/a.corvpak");
    bg->RefreshDownloadQueue("nothing");
    bg->RefreshDownloadQueue("");
    EXPECT_EQ(list[0].filename, "/scene/land_1.corvpak");
    EXPECT_EQ(list[3].filename, "/ui/b.corvpak");
}

}  // namespace
