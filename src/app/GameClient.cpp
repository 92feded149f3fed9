#include "app/GameClient.h"

#include "app/AppInputVerbs.h"
#include "app/SdkInputVerbs.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/dump/GUI.h"
#include "engine/dump/ScreenDump.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/media/MediaDump.h"
#include "engine/object/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"
#include "engine/io/Files.h"
#include "hotfix/HFFile.h"
#include "net/ClientHandler.h"
#include "platform/SystemSettingController.h"
#include "resources/BuiltinAssets.h"
#include "resources/update/UpdateManager.h"
#include "net/NetworkManager.h"

namespace app {
namespace {

std::atomic<bool> gStopSignal{false};

extern "C" void OnStopSignal(int) { gStopSignal = true; }

// The package's scene list: one scene name a line, in build order; '#' starts a comment.
std::string FirstListedScene() {
    std::ifstream in(engine::paths::PackageFolder() / "scenes" / "scenes.txt");
    std::string line;
    while (std::getline(in, line)) {
        auto b = line.find_first_not_of(" \t\r");
        if (b == std::string::npos || line[b] == '#') continue;
        auto e = line.find_last_not_of(" \t\r");
        return line.substr(b, e - b + 1);
    }
    return {};
}

// How long, in real time, the virtual clock waits for one piece of pending I/O: the peer gets
// time to answer, and a silent peer never stalls the run. The window opens when the wait
// begins and closes when the I/O is no longer pending.
struct IoWindow {
    using Steady = std::chrono::steady_clock;
    std::chrono::milliseconds limit;
    const char* what;
    Steady::time_point since;
    bool expired = false;
    bool waiting = false;
    uint64_t episode = 0;

    // `which` names what is awaited: a new one gets a fresh window.
    bool Hold(bool pending, uint64_t which = 0) {
        if (!pending) {
            waiting = false;
            return false;
        }
        if (!waiting || which != episode) {
            expired = false;
            waiting = true;
            episode = which;
            since = Steady::now();
        }
        if (Steady::now() - since < limit) return true;
        if (!expired) engine::LogInfoF("virtual clock: stopped waiting for {} after {} ms", what, limit.count());
        expired = true;
        return false;
    }
};

// The game server's answer is in once its first frame is queued and the link has then been
// quiet a moment (an answer of several frames arrives in one burst; on a loaded machine the
// frames of one burst can lie tens of milliseconds apart).
constexpr std::chrono::milliseconds kAnswerQuiet{60};

bool AnswerPending() {
    const NetSocket::ClientHandler& h = NetSocket::NetworkManager::ClientHandle();
    if (!h.IsConnected()) return false;
    if (h.AwaitingAnswer()) return true;
    const int64_t last = h.LastFrameSteadyNs();
    if (last == 0) return false;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    return now - last < std::chrono::nanoseconds(kAnswerQuiet).count();
}

}  // namespace

struct GameClient::Impl {
    ClientOptions options;
    std::ofstream screenFile;
    engine::InputScript script;
    bool haveScript = false;
    // Real-time bounds of the virtual clock's waits: web requests end by their own timeout;
    // a connect try and the game server's answers get what a local peer needs on a loaded
    // machine (a late answer shifts every later frame; only requests nobody answers pay it).
    IoWindow webWindow{std::chrono::seconds(30), "web requests"};
    IoWindow linkWindow{std::chrono::seconds(2), "a connect try"};
    IoWindow answerWindow{std::chrono::milliseconds(1000), "the game server's answer"};

    // On the virtual clock: waits, without running frames, while I/O is pending (web requests,
    // a connect try, the game server's answer), so the next frame finds the outcome whatever
    // the real time it took, and two runs of one script run the same frames.
    void WaitForPendingIo();

    int Setup();
    void Loop();
    bool LimitReached(long long startFrame) const;
};

GameClient::GameClient(ClientOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

GameClient::~GameClient() {
    engine::ScreenDump::SetSink(nullptr);
    impl_->script.Uninstall();
}

int GameClient::Impl::Setup() {
    const ClientOptions& o = options;
    if (o.logLevel) engine::SetStderrLevel(*o.logLevel);
    SystemSettingController::DebugKeys = o.debugKeys;
    if (!o.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.dataDir, ec);
        if (ec) {
            engine::LogErrorF("--data {}: cannot create the folder: {}", o.dataDir, ec.message());
            return kExitBadUsage;
        }
        engine::paths::SetDataFolder(o.dataDir);
    }
    if (!o.packageDir.empty()) {
        if (!std::filesystem::is_directory(o.packageDir))
            engine::LogWarningF("--package {}: no such folder; nothing will load from it", o.packageDir);
        engine::paths::SetPackageFolder(o.packageDir);
    }
    if (!o.caFile.empty()) {
        if (!std::ifstream(o.caFile)) {
            engine::LogErrorF("--ca-file {}: cannot read the file", o.caFile);
            return kExitBadUsage;
        }
        engine::web::SetCaFile(o.caFile);
    }
    if (!o.hotfixPublicKey.empty()) {
        auto pem = engine::files::ReadAllText(o.hotfixPublicKey);
        if (!pem || !ILH::IsHFPublicKey(*pem)) {
            engine::LogErrorF("--hotfix-public-key {}: not a readable Ed25519 public key (PEM)", o.hotfixPublicKey);
            return kExitBadUsage;
        }
        ILH::SetTrustedPublicKey(*pem);
    }
    // Endpoints and other settings given on the command line, before any scene reads them.
    o.ApplySettings();
    // An installer-change wipe of the settings store keeps them.
    UpdateManager::runSettings = o.settings;

    if (o.virtualTime)
        engine::SetClock(std::make_shared<engine::VirtualClock>(
            o.startTime ? *o.startTime * 1000 : engine::VirtualClock::kDefaultWallStartMs));
    else engine::SetClock(std::make_shared<engine::RealClock>());
    if (o.timeZoneSeconds) engine::Time().SetTimeZoneOffsetSeconds(*o.timeZoneSeconds);
    engine::Log(engine::LogLevel::Debug, std::string(o.virtualTime ? "virtual" : "real") + " clock: wall clock " +
                                             std::to_string(engine::Time().WallUtcMillis() / 1000) +
                                             " s UTC, time zone " +
                                             std::to_string(engine::Time().TimeZoneOffsetSeconds()) + " s east of UTC");
    engine::Time().SetTargetFrameRate(30);
    // One seed for every game draw: given, fixed on the virtual clock (so a script repeats
    // exactly), or from the device.
    if (o.seed) engine::Random::InitState(*o.seed);
    else if (o.virtualTime) engine::Random::InitState(engine::Random::kDefaultSeed);
    else engine::Random::InitFromDevice();
    engine::Log(engine::LogLevel::Debug, "random seed " + std::to_string(engine::Random::seed()));

    if (o.screen == "-") {
        engine::ScreenDump::SetSink([](std::string_view text) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fflush(stdout);
        });
    } else if (!o.screen.empty()) {
        screenFile.open(o.screen, std::ios::binary | std::ios::trunc);
        if (!screenFile) {
            engine::LogErrorF("--screen {}: cannot write the file", o.screen);
            return kExitBadUsage;
        }
        engine::ScreenDump::SetSink([this](std::string_view text) {
            screenFile.write(text.data(), std::streamsize(text.size()));
            screenFile.flush();
        });
    }
    engine::ScreenDump::SetOptions({.allObjects = o.screenAll, .geometry = o.screenGeometry});

    // Verbs are checked when the script loads, so they come first.
    SdkInputVerbs::Register();
    AppInputVerbs::Register();
    if (o.input == "-") {
        script.ReadStandardInput();
        if (o.virtualTime) script.SetWaitForLines([] { return !gStopSignal; });
        haveScript = true;
    } else if (!o.input.empty()) {
        if (!script.LoadFile(o.input)) return kExitBadUsage;
        haveScript = true;
    }

    // Bundle opens and asset loads complete once per frame.
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::bundle::PollAll(); });
    // Web requests move on once per frame as well.
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
    engine::GUI::Install();
    engine::MediaDump::Install();
    if (haveScript) script.Install();
    else engine::Input::Install();

    // The first scenes name the package's built-in assets.
    InstallBuiltinAssets();
    std::string scene = o.scene.empty() ? FirstListedScene() : o.scene;
    if (!scene.empty() && !engine::SceneManager::LoadScene(scene)) {
        engine::LogErrorF("first scene \"{}\" could not be loaded", scene);
        return kExitBadUsage;
    }
    return kExitOk;
}

void GameClient::Impl::WaitForPendingIo() {
    while (!gStopSignal) {
        const bool web = webWindow.Hold(engine::web::ActiveCount() > 0);
        const auto* nm = NetSocket::NetworkManager::Instance();
        const bool link = linkWindow.Hold(nm && nm->LinkPending());
        const bool answer =
            answerWindow.Hold(AnswerPending(), NetSocket::NetworkManager::ClientHandle().SentCount());
        if (!web && !link && !answer) return;
        if (web) {
            // Transfers move on only when polled; completions are seen by the next frame.
            engine::web::WaitForActivity(2);
            engine::web::PollAll();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

bool GameClient::Impl::LimitReached(long long startFrame) const {
    if (options.frames && engine::Time().frameCount() - startFrame >= *options.frames) return true;
    if (options.seconds && engine::Time().unscaledTime() >= *options.seconds) return true;
    return false;
}

void GameClient::Impl::Loop() {
    using Steady = std::chrono::steady_clock;
    const long long startFrame = engine::Time().frameCount();
    auto next = Steady::now();
    while (true) {
        if (gStopSignal) {
            engine::LogInfo("stop signal: quitting");
            engine::Runtime::Quit();
        }
        if (engine::Runtime::quitRequested() || LimitReached(startFrame)) break;
        // Without a limit the run ends with its script; with one it goes on to the limit.
        if (haveScript && script.finished() && !options.frames && !options.seconds) break;
        if (haveScript && script.failed()) break;

        if (options.virtualTime && haveScript && script.waitingForInput()) {
            // Virtual time waits for the next typed line instead of running ahead of it.
            script.WaitForInput(0.1);
            continue;
        }
        if (options.virtualTime) {
            WaitForPendingIo();
            const int fps = engine::Time().targetFrameRate() > 0 ? engine::Time().targetFrameRate() : 30;
            engine::Runtime::RunFrames(1, 1.0f / float(fps));
        } else {
            engine::Runtime::Tick();
            int fps = engine::Time().targetFrameRate() > 0 ? engine::Time().targetFrameRate() : 30;
            next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / fps));
            auto now = Steady::now();
            // After a long frame start afresh rather than racing to catch up.
            if (next < now - std::chrono::seconds(1)) next = now;
            std::this_thread::sleep_until(next);
        }
    }
}

int GameClient::Run() {
    Impl& m = *impl_;
    if (int rc = m.Setup(); rc != kExitOk) return rc;

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    m.Loop();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    // The last screen.
    engine::ScreenDump::Emit();
    engine::Runtime::Quit();
    // The game connection ends while everything its callbacks reach still exists.
    NetSocket::NetworkManager::ShutdownNetwork();

    if (m.haveScript && m.script.failed()) {
        std::fprintf(stderr, "game_client: input script failed: %s\n", m.script.failure().c_str());
        return kExitScriptFailed;
    }
    if (m.haveScript && m.script.errorCount() > 0) {
        std::fprintf(stderr, "game_client: %d bad input line(s) skipped\n", m.script.errorCount());
        return kExitScriptFailed;
    }
    return kExitOk;
}

}  // namespace app
