// Start-up to the login screen: the real game_client start-up and loop in this process, from
// the first scene (the update step, with nothing to download: no resource server is set) until
// the login panel's login button is shown, every config table loaded on the way. Timed on the
// wall clock from the process's own static initialisation (type, slot and message
// registrations included; the dynamic loader before it is not) and from GameClient::Run.
// Goal: at most 150 ms and 100 MiB of peak memory on one core; reported beside the number of
// tables and the bytes read for them.
//
// One start-up per process: the client's managers live for the process, as in the game.
#include <benchmark/benchmark.h>

#include "../BenchMain.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/GameClient.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/input/InputConditions.h"
#include "engine/object/Runtime.h"
#include "engine/web/WebRequest.h"

// A named namespace around the unnamed one: the unity batches join this unit with the app's.
namespace bench_startup {
namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// Before every other static initialiser of the program (priority 101 runs first), so that the
// registrations the client makes before main count.
struct ProcessStart {
    Steady::time_point at = Steady::now();
};
__attribute__((init_priority(101))) const ProcessStart gProcessStart;

double MsSince(Steady::time_point t) { return std::chrono::duration<double, std::milli>(Steady::now() - t).count(); }

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

constexpr const char* kLoginButton = "UI Root/LoginPanel/login/BtnLogin";

struct StartUp {
    bool reached = false;
    double sinceProcessMs = 0, sinceRunMs = 0;
    // From the process's static initialisation to Run: the registrations and the bench's own start.
    double initMs = 0;
    // Wall time (from Run) at which the last table was stored and the login scene was loaded.
    double tablesMs = 0, loginSceneMs = 0;
    int frames = 0;
    long peakKb = 0;
    int exitCode = -1;
    long tables = 0;
    double tableKbRead = 0;
};

StartUp RunToLogin() {
    StartUp out;
    char tmpl[] = "/tmp/corv_bench_startup_XXXXXX";
    if (!mkdtemp(tmpl)) return out;
    const fs::path tmp = tmpl;
    const Steady::time_point run = Steady::now();
    out.initMs = std::chrono::duration<double, std::milli>(run - gProcessStart.at).count();
    int startFrame = -1;
    // CORV_BENCH_FRAME_LOG=1: each frame's wall time and its end since Run on standard error,
    // to see which frames the start-up spends its time in.
    static const bool frameLog = std::getenv("CORV_BENCH_FRAME_LOG") != nullptr;
    Steady::time_point frameStart{};
    const int first = engine::Runtime::AddFrameHook(engine::FramePhase::FrameStart, [&] { frameStart = Steady::now(); });
    const int hook = engine::Runtime::AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        if (out.reached) return;
        if (startFrame < 0) startFrame = engine::Runtime::frameCount();
        if (frameLog)
            std::fprintf(stderr, "frame %d: %.2f ms, at %.2f ms, %d tables, %zu web requests\n",
                         engine::Runtime::frameCount(), MsSince(frameStart), MsSince(run), LoadConfigManager::tablesStored,
                         engine::web::ActiveCount());
        const LoadConfigManager* cfg = LoadConfigManager::Instance();
        if (out.tablesMs == 0 && cfg && LoadConfigManager::tablesStored >= LoadConfigManager::kQueuedTables)
            out.tablesMs = MsSince(run);
        std::string error;
        if (out.loginSceneMs == 0 && engine::InputConditions::Evaluate("scene", {"LoginStep"}, &error))
            out.loginSceneMs = MsSince(run);
        if (!engine::InputConditions::Evaluate("object", {kLoginButton}, &error)) return;
        out.reached = true;
        out.sinceRunMs = MsSince(run);
        out.sinceProcessMs = MsSince(gProcessStart.at);
        out.peakKb = PeakKb();
        out.frames = engine::Runtime::frameCount() - startFrame + 1;
        engine::Runtime::Quit();
    });
    // No resource server and no update: the update step finds nothing to download. The login
    // address is never asked before a tap.
    const std::vector<std::string> args = {"--data",        (tmp / "data").string(),
                                           "--package",     CORV_PACKAGE_DIR,
                                           "--scene",       "UpdateStep",
                                           "--virtual-time", "--seconds", "60",
                                           "--log-level",   "error",
                                           "--login-url",   "https://127.0.0.1:9/login"};
    std::string error;
    auto options = app::ClientOptions::Parse(args, &error);
    if (options) out.exitCode = app::GameClient(std::move(*options)).Run();
    else engine::LogError("bench startup options: " + error);
    engine::Runtime::RemoveFrameHook(first);
    engine::Runtime::RemoveFrameHook(hook);
    std::error_code ec;
    fs::remove_all(tmp, ec);
    out.tables = LoadConfigManager::tablesStored;
    out.tableKbRead = double(LoadConfigManager::tableBytesRead) / 1024.0;
    return out;
}

// The client runs in a child process, as the frame bench's do: the run is stopped at the login
// screen with routines still waiting, which the process's end reclaims.
StartUp RunInChild() {
    StartUp s;
    const bench_main::ChildEnd end = bench_main::RunInChild(
        [](int fd) {
            const StartUp run = RunToLogin();
            return bench_main::WriteAll(fd, &run, sizeof run);
        },
        [&s](int fd) { return bench_main::ReadAll(fd, &s, sizeof s); });
    if (!end.received) s = StartUp{};
    if (!end.exitedZero) s.reached = false;
    return s;
}

void BM_StartUpToTheLoginScreen(benchmark::State& state) {
    static const StartUp s = RunInChild();
    if (!s.reached) {
        bench_main::Fail(state, "the login screen was never shown (exit " + std::to_string(s.exitCode) + ")");
        return;
    }
    for (auto _ : state) state.SetIterationTime(s.sinceProcessMs * 1e-3);
    state.counters["wall_ms"] = s.sinceProcessMs;
    state.counters["init_ms"] = s.initMs;
    state.counters["run_ms"] = s.sinceRunMs;
    state.counters["tables_loaded_ms"] = s.tablesMs;
    state.counters["login_scene_ms"] = s.loginSceneMs;
    state.counters["frames"] = double(s.frames);
    state.counters["peak_mb"] = double(s.peakKb) / 1024.0;
    state.counters["tables"] = double(s.tables);
    state.counters["table_kb_read"] = s.tableKbRead;
}
BENCHMARK(BM_StartUpToTheLoginScreen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench_startup

int main(int argc, char** argv) { return bench_main::Main(argc, argv); }
