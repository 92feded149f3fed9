// The update driver on its own object against the resource-server stand-in: an update with
// nothing to fetch ends well and writes the version file; a failed end switches the per-frame
// work off and a restart turns it on again; restarts leave one handler per event and move the
// address index as the button says; a version, release or list file that cannot be written
// ends the run with the local-file failure instead of starting its routine over and over.
#include "../resources/ResFixture.h"
#include "engine/sdk/JavaBridge.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "resources/downloads/DownloadFilesManager.h"

#include <fstream>

#include "engine/bundle/BundleWriter.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "peers/resources/ResourceServerStandIn.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/update/ConfirmDialogUpdate.h"
#include "resources/update/UpdateManager.h"
#include "resources/update/UpdateStep_Base.h"

using namespace restest;

namespace {

class Driver : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        fs::create_directories(tmp / "server" / "Channels" / "normal");
        std::ofstream(tmp / "server" / "Channels" / "normal" / "GameConfig.txt") << R"({"assetVersion":"4"})";
        std::ofstream(tmp / "server" / "version.txt") << "0";
        // A server list with its header only: nothing to fetch.
        engine::BundleWriter w("rrall.corvpak");
        std::string error, list = "filename,md5text,fileSize,priority\r\n";
        ASSERT_TRUE(w.Add("rr.txt", engine::AssetKind::Text, B(list), "rr", error)) << error;
        w.SetMainAsset("rr");
        ASSERT_TRUE(w.WriteTo(tmp / "server" / "rrall.corvpak", error)) << error;
        server = std::make_unique<peers::ResourceServerStandIn>(tmp / "server");
        engine::Settings::SetString("AssetIp", server->HostPort());
        engine::Settings::SetString("UpdateManager.EnableUpdateResource", "True");
        resources::links().startScriptLoad = [this] { ++handOvers; };
        UpdateManager::assetIpCurrentIndex = 0;
    }
    void TearDown() override {
        if (go) engine::DestroyImmediate(go);
        resources::links().startScriptLoad = nullptr;
        engine::Settings::DeleteKey("AssetIp");
        engine::Settings::DeleteKey("UpdateManager.EnableUpdateResource");
        server.reset();
        ResFixture::TearDown();
    }
    UpdateManager* Make() {
        go = engine::GameObject::Create("UpdateRoot");
        return go->AddComponent<UpdateManager>().get();
    }

    std::unique_ptr<peers::ResourceServerStandIn> server;
    engine::Ref<engine::GameObject> go;
    int handOvers = 0;
};

TEST_F(Driver, NothingToFetchEndsWellWritesTheVersionAndHandsOverOnce) {
    UpdateManager* um = Make();
    ASSERT_TRUE(PumpUntil([&] { return handOvers > 0; }));
    Frames(3);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(um->currentStep, UpdateStep_Base::Step::End);
    std::ifstream in(DataBundles() / "version.txt");
    std::string v((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(v, "0");
    EXPECT_FALSE(um->enabled());  // the end's display switches the per-frame work off
}

TEST_F(Driver, ARestartAfterAFailedEndTurnsThePerFrameWorkBackOnAndMovesTheIndex) {
    UpdateManager* um = Make();
    ASSERT_TRUE(PumpUntil([&] { return handOvers > 0; }));
    Frames(2);
    um->ActionCompleted(false);
    Frames(2);
    ASSERT_FALSE(um->enabled());
    const int before = handOvers;
    um->ChangeAssetIpAndTryAgain();
    EXPECT_EQ(UpdateManager::assetIpCurrentIndex, 1);
    EXPECT_TRUE(um->enabled());
    ASSERT_TRUE(PumpUntil([&] { return handOvers > before; }));
    um->ChangeAssetIpAndTryAgain();
    um->ChangeAssetIpAndTryAgain();
    EXPECT_EQ(UpdateManager::assetIpCurrentIndex, 0);  // 2 wraps to 0
    um->ReUpdate(true);
    EXPECT_EQ(UpdateManager::assetIpCurrentIndex, 0);
    // One run counts: the earlier runs' routines stop at their next wait.
    const int now = handOvers;
    ASSERT_TRUE(PumpUntil([&] { return handOvers > now; }));
    Frames(10);
    EXPECT_EQ(handOvers, now + 1);
}

TEST_F(Driver, AFileThatCannotBeWrittenEndsTheRunWithTheLocalFileFailureOnce) {
    struct Case {
        const char* blocked;        // the file whose write fails
        const char* serverVersion;  // what the server publishes
        const char* localVersion;   // what the data folder holds (null: nothing)
        const char* release = nullptr;  // the release the data folder records (null: none)
        bool package = true;            // the package folder is there
    };
    const Case cases[] = {
        {"version.txt", "0", nullptr},
        {"ReleaseVersion.txt", "5", "0"},
        {"rr.dat", "0", "0"},
        // A recorded release older than the client's: the package's configuration is copied, and
        // without a package folder the release is written anew.
        {"Channels/normal/GameConfig.txt", "5", "0", "0", true},
        {"ReleaseVersion.txt", "5", "0", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        fs::remove_all(DataBundles());
        // A folder, not empty, where the write puts its temporary file: every write of that file fails.
        fs::create_directories(DataBundles() / (std::string(c.blocked) + ".tmp"));
        std::ofstream(DataBundles() / (std::string(c.blocked) + ".tmp") / "keep") << "x";
        if (c.localVersion) std::ofstream(DataBundles() / "version.txt") << c.localVersion;
        if (c.release) std::ofstream(DataBundles() / "ReleaseVersion.txt") << c.release;
        if (!c.package) fs::remove_all(PackageBundles());
        if (c.package && c.release) {
            fs::create_directories(PackageBundles() / "Channels" / "normal");
            std::ofstream(PackageBundles() / "Channels" / "normal" / "GameConfig.txt") << R"({"assetVersion":"4"})";
        }
        std::ofstream(tmp / "server" / "version.txt") << c.serverVersion;
        engine::LogCapture log;
        UpdateManager* um = Make();
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("写入本地文件失败"); }, 5000));
        Frames(30);
        const std::string line = "写入本地文件失败==>localVersionPath:" + (DataBundles() / c.blocked).string();
        size_t shown = 0;
        for (const auto& l : log.Lines()) shown += l.message == line;
        EXPECT_EQ(shown, 1u);
        EXPECT_EQ(handOvers, 0);
        EXPECT_FALSE(fs::exists(DataBundles() / c.blocked));
        (void)um;
        engine::DestroyImmediate(go);
        go = {};
    }
}

// The platform's package-download sizes: only a whole decimal number changes what is shown.
TEST_F(Driver, APackageSizeTextThatIsNoWholeNumberLeavesTheSizesAsTheyWere) {
    UpdateManager* um = Make();
    um->AndroidToCorvaneMessTotalSize("2048");
    um->AndroidToCorvaneMessCurSize("512");
    ASSERT_EQ(um->platTotalSize, 2048);
    ASSERT_EQ(um->curPlatLoadSize, 512);
    for (const char* bad : {"12abc", "", "abc", "3.5", "99999999999", "1 2"}) {
        um->AndroidToCorvaneMessTotalSize(bad);
        um->AndroidToCorvaneMessCurSize(bad);
        EXPECT_EQ(um->platTotalSize, 2048) << bad;
        EXPECT_EQ(um->curPlatLoadSize, 512) << bad;
    }
    um->AndroidToCorvaneMessCurSize(" 1024 ");
    EXPECT_EQ(um->curPlatLoadSize, 1024);
}

// The Java side addresses the update manager and the background download by object name: its
// messages reach their callbacks, and none is left without a receiver.
TEST_F(Driver, TheJavaSidesMessagesReachTheUpdateManagerAndTheBackgroundDownload) {
    UpdateManager* um = Make();
    auto bgGo = engine::GameObject::Create("BackGround");
    BackGroundDownLoad* bg = bgGo->AddComponent<BackGroundDownLoad>().get();
    auto& java = engine::sdk::JavaBridge::Instance();
    engine::LogCapture log;
    java.SendMessage(UpdateManager::kJavaReceiver, "SetAssetIp", "10.0.0.9:8080");
    java.SendMessage(UpdateManager::kJavaReceiver, "AndroidToCorvaneMessTotalSize", "4096");
    java.SendMessage(UpdateManager::kJavaReceiver, "AndroidToCorvaneMessCurSize", "1024");
    java.SendMessage(BackGroundDownLoad::kJavaReceiver, "StartDownLoadCallBack", "1.00");
    java.SendMessage(BackGroundDownLoad::kJavaReceiver, "WriteFailCallBack", "x");
    java.Pump();
    EXPECT_EQ(um->assetIp, "10.0.0.9:8080");
    EXPECT_EQ(um->platTotalSize, 4096);
    EXPECT_EQ(um->curPlatLoadSize, 1024);
    ASSERT_NE(bg->Queue(), nullptr);
    EXPECT_TRUE(bg->Queue()->CanDownLoad);
    EXPECT_FALSE(log.Contains("has no receiver"));
    EXPECT_FALSE(log.Contains("for the Java side"));
    java.SendMessage(UpdateManager::kJavaReceiver, "NoSuchCall", "");
    java.Pump();
    EXPECT_TRUE(log.Contains("UpdateManager: no method NoSuchCall for the Java side"));
    engine::DestroyImmediate(bgGo);
    engine::DestroyImmediate(go);
    log.Clear();
    java.SendMessage(UpdateManager::kJavaReceiver, "SetAssetIp", "x");
    java.Pump();
    EXPECT_TRUE(log.Contains("has no receiver")) << "a destroyed manager stops receiving";
}

// A newer package over older resources empties the data folder first: a file that stays ends
// the run with the deletion failure and its cause, before anything is seeded.
TEST_F(Driver, ADataFolderThatCannotBeEmptiedEndsTheRunWithTheCause) {
    std::ofstream(tmp / "server" / "version.txt") << "5";
    std::ofstream(DataBundles() / "version.txt") << "0";
    std::ofstream(DataBundles() / "ReleaseVersion.txt") << "0";
    const fs::path stuck = DataBundles() / "ui" / "stuck.corvpak";
    fs::create_directories(stuck.parent_path());
    std::ofstream(stuck) << "x";
    if (!SetImmutable(stuck, true)) GTEST_SKIP() << "no undeletable files here";
    engine::LogCapture log;
    Make();
    const bool ended = PumpUntil([&] { return log.Contains("删除旧的资源异常"); }, 5000);
    Frames(10);
    SetImmutable(stuck, false);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(log.Contains("UpdateStep_CheckVersionNum-->CheckVersionNumber()==>str_erLog:删除旧的资源异常==>localVersionPath:" +
                             DataBundles().string() + "/==>ex:" + stuck.string() + ": "));
    EXPECT_TRUE(log.Contains("删除旧资源异常==>deleteDirectory:"));
    EXPECT_EQ(handOvers, 0);
    EXPECT_EQ(engine::files::ReadAllText(DataBundles() / "ReleaseVersion.txt").value_or(""), "0");  // nothing seeded
}

// A file whose answer never comes: every 300 s of game time its watch logs one time-out and
// fetches it again; the third time-out also asks for a restart, the fourth only asks; a file
// that came in time is left alone.
TEST_F(Driver, AStalledFileTimesOutEvery300SecondsAndTheThirdTimeAsksForARestart) {
    UpdateManager* um = Make();
    ASSERT_TRUE(PumpUntil([&] { return handOvers > 0; }));
    Frames(3);
    auto dialogGo = engine::GameObject::Create("ConfirmDialog");
    auto dialogRoot = engine::GameObject::Create("Root", dialogGo->transform());
    dialogRoot->SetActive(false);
    ConfirmDialogUpdate* dialog = dialogGo->AddComponent<ConfirmDialogUpdate>().get();
    dialog->go_root = dialogRoot;
    ASSERT_EQ(ConfirmDialogUpdate::Instance(), dialog);

    const std::string stalled = "/assetbundles_android/stall.corvpak";
    std::ofstream(tmp / "server" / "stall.corvpak") << "stall";
    std::ofstream(tmp / "server" / "quick.corvpak") << "quick";
    std::string error;
    ASSERT_TRUE(server->faults().AddFail(stalled + "=hang", error)) << error;
    auto entry = [](const char* name) {
        auto f = std::make_shared<GameFileVersionConfig>();
        f->filename = name;
        f->fileSize = 5;
        f->useLocal = 0;
        return f;
    };
    DownloadFilesManager& queue = *um->downloadManager;
    queue.StartDownload({entry("/stall.corvpak"), entry("/quick.corvpak")}, um->ServerPath());
    ASSERT_EQ(queue.totalDownloadFiles.size(), 2u);
    auto stall = queue.totalDownloadFiles[0];
    auto quick = queue.totalDownloadFiles[1];
    engine::LogCapture log;
    // As the queue starts each file: the request, then its watch.
    double startedAt = rt.clock().timeAsDouble();
    stall->StartDownload();
    quick->StartDownload();
    ASSERT_TRUE(PumpUntil([&] { return quick->www && quick->www->isDone(); }));

    const std::string timedOut = "超过300s未下载完成==>Filename:/stall.corvpak==prg ==";
    auto count = [&](engine::LogLevel level, const std::string& fragment) {
        size_t n = 0;
        for (const auto& l : log.Lines()) n += l.level == level && l.message.find(fragment) != std::string::npos;
        return n;
    };
    struct Step {
        int retry;          // the file's retries after this time-out
        bool fetchedAgain;  // a new request went out
        bool asks;          // the restart dialog shows
    };
    const Step steps[] = {{1, true, false}, {2, true, false}, {3, true, true}, {4, false, true}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        const Step& s = steps[i];
        // The dialog as the player left it (the download's own question came first).
        dialog->CloseDialog();
        dialog->confirmButtonAction = nullptr;
        const auto before = stall->www;
        const size_t asked = server->CountOf(stalled);
        // Quarter seconds of game time (under the frame-length cap) until the watch speaks.
        for (int guard = 0; count(engine::LogLevel::Error, "超过300s") == i && guard < 1300; ++guard) rt.Frames(1, 0.25f);
        const double waited = rt.clock().timeAsDouble() - startedAt;
        startedAt = rt.clock().timeAsDouble();
        EXPECT_GE(waited, 300.0);
        EXPECT_LT(waited, 300.5);
        EXPECT_EQ(count(engine::LogLevel::Error, timedOut), i + 1) << "one line per time-out";
        EXPECT_EQ(stall->retryTime, s.retry);
        EXPECT_EQ(count(engine::LogLevel::Error, "下载超时-->Checktimes()==>Filename:/stall.corvpak重试次数：" +
                                                     std::to_string(s.retry)),
                  s.fetchedAgain ? 1u : 0u);
        if (s.fetchedAgain) {
            EXPECT_NE(stall->www, before) << "a new request";
            EXPECT_TRUE(PumpUntil([&] { return server->CountOf(stalled) == asked + 1; }, 5000));
        } else {
            EXPECT_EQ(stall->www, before) << "the last request stays";
        }
        EXPECT_EQ(dialog->IsShown(), s.asks);
        EXPECT_EQ(bool(dialog->confirmButtonAction), s.asks);
    }
    EXPECT_EQ(count(engine::LogLevel::Error, "quick.corvpak"), 0u) << "the file that came in time";
    rt.Frames(1600, 0.25f);
    EXPECT_EQ(count(engine::LogLevel::Error, "超过300s"), 4u) << "no watch after the fourth";
    // The dialog's button restarts the update from the first address.
    UpdateManager::assetIpCurrentIndex = 2;
    dialog->OnConfirm();
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "ReUpdate  Down File Time Out Time"));
    EXPECT_EQ(UpdateManager::assetIpCurrentIndex, 0);
    engine::DestroyImmediate(dialogGo);
}

}  // namespace
