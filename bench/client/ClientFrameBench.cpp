// The whole client's frame: the real game_client start-up and loop (its input script logs in
// and enters map 1 of the demo world with the main screen open) against the login-service and
// game-server stand-ins in this process; the server fills the map with 200 other players and
// 100 monsters, walking back and forth. Once they are all in and warm, every frame (engine
// frame: input, fixed steps, world, UI, main screen, head plates) is timed on the main
// thread's CPU clock. Goal: median frame at most 3 ms on one core, no allocation per frame
// once warm; the process's peak memory is reported.
#include <benchmark/benchmark.h>

#include "AllocCount.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/GameClient.h"
#include "engine/Log.h"
#include "engine/object/Runtime.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/login/LoginServiceStandIn.h"
#include "protocol/proto/scene.pb.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/RemotePlayerManager.h"


namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 200, kMonsters = 100;
constexpr int kWarmFrames = 90;   // after the crowd is in: its first steps, plates and models
constexpr int kFrames = 450;      // measured: 15 s of game at 30 frames a second

// Frames measured: kFrames, or CORV_BENCH_FRAMES (1 to kFrames; the sanitizer build's brief run
// measures a few, which shows the same faults at a fraction of the time).
int FramesWanted() {
    const char* v = std::getenv("CORV_BENCH_FRAMES");
    if (!v || !*v) return kFrames;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (*end != '\0' || n < 1 || n > kFrames) {
        engine::LogError(std::string("bench client: CORV_BENCH_FRAMES is 1 to ") + std::to_string(kFrames) + ", not '" +
                         v + "'; measuring " + std::to_string(kFrames));
        return kFrames;
    }
    return int(n);
}
constexpr int32_t kAroundData = 2005, kSynPath = 2003;

// Map units on the open ground of map 1 (80 x 80 cells of 25 inside its wall).
constexpr int32_t kWest = 150, kEast = 1850;

int32_t RowOf(int i) { return 150 + (i * 53) % 1700; }
int32_t StartOf(int i) { return kWest + (i * 137) % (kEast - kWest); }

// Back and forth along the walker's row, long enough to outlast the run.
Com::Message::S_SYN_PATH Walk(const std::string& id, int i) {
    Com::Message::S_SYN_PATH m;
    m.set_fighterid(id);
    m.set_movetype(0);
    const int32_t y = RowOf(i);
    for (int leg = 0; leg < 12; ++leg) {
        m.add_path((leg + i) % 2 == 0 ? kEast : kWest);
        m.add_path(y);
    }
    return m;
}

void SendCrowd(peers::GameServerStandIn& s) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    for (int i = 0; i < kPlayers; ++i) {
        Com::Message::PlayerDataMsg* p = around.add_playerlist();
        p->set_fighterid("bp_" + std::to_string(i));
        p->set_playerid(70000 + i);
        p->set_name("行人" + std::to_string(i));
        p->set_career(1 + i % 3);
        p->set_posx(StartOf(i));
        p->set_posy(RowOf(i));
        p->set_moveendposx(StartOf(i));
        p->set_moveendposy(RowOf(i));
        p->set_hp(100);
        p->set_maxhp(100);
        p->set_level(10 + i % 40);
        p->set_movespeed(150);
    }
    for (int i = 0; i < kMonsters; ++i) {
        Com::Message::MonsterDataMsg* m = around.add_monsterlist();
        m->set_fighterid("bm_" + std::to_string(i));
        m->set_objectid(1001);
        m->set_monsterid(1001);
        m->set_posx(StartOf(i + kPlayers));
        m->set_posy(RowOf(i + kPlayers));
        m->set_hp(100);
    }
    s.SendMessage(kAroundData, around);
    for (int i = 0; i < kPlayers; ++i) s.SendMessage(kSynPath, Walk("bp_" + std::to_string(i), i));
    // Half the monsters walk as well.
    for (int i = 0; i < kMonsters; i += 2) s.SendMessage(kSynPath, Walk("bm_" + std::to_string(i), i + kPlayers));
}

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

struct Run {
    std::vector<double> ms;
    std::vector<long> allocs;
    size_t players = 0, monsters = 0;
    long peakKb = 0;
    int exitCode = -1;
};

// One whole client run; the frames after the crowd is in and warm are measured.
Run RunClient(size_t frames) {
    Run out;
    char tmpl[] = "/tmp/corv_bench_client_XXXXXX";
    if (!mkdtemp(tmpl)) return out;
    const fs::path tmp = tmpl;
    peers::GameServerStandIn game;
    peers::LoginServiceStandIn login(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
    login.AddAccount({"player01", "pw-123456", 1, 0, {1}});
    login.SetServers(nlohmann::json::array(
        {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port())}));
    peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    peers::MapSession::Install(game, [](peers::GameServerStandIn& s) { SendCrowd(s); });

    bool armed = false, inFrame = false;
    int warm = 0;
    double start = 0;
    long allocStart = 0;
    const int first = engine::Runtime::AddFrameHook(engine::FramePhase::FrameStart, [&] {
        if (!armed) {
            const auto* players = RemotePlayerManager::Instance();
            const auto* monsters = MonsterManager::Instance();
            armed = players && monsters && players->Count() >= size_t(kPlayers) && monsters->Count() >= size_t(kMonsters);
            if (!armed) return;
        }
        if (warm < kWarmFrames) {
            ++warm;
            return;
        }
        if (out.ms.size() >= frames) return;
        inFrame = true;
        allocStart = bench_alloc::Count();
        bench_alloc::Counted() = true;
        start = ThreadMs();
    });
    const int last = engine::Runtime::AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
        if (!inFrame) return;
        const double ms = ThreadMs() - start;
        bench_alloc::Counted() = false;
        inFrame = false;
        out.ms.push_back(ms);
        out.allocs.push_back(bench_alloc::Count() - allocStart);
        if (out.ms.size() >= frames) {
            if (const auto* p = RemotePlayerManager::Instance()) out.players = p->Count();
            if (const auto* m = MonsterManager::Instance()) out.monsters = m->Count();
            engine::Runtime::Quit();
        }
    });

    const std::vector<std::string> args = {
        "--data", (tmp / "data").string(), "--package", CORV_PACKAGE_DIR, "--scene", "UpdateStep", "--virtual-time",
        "--ca-file", CORV_LOGIN_CA_FILE, "--login-url", login.Url("/login"), "--log-level", "error", "--input",
        (fs::path(CORV_BENCH_CLIENT_DIR) / "frame_road.txt").string()};
    std::string error;
    auto options = app::ClientOptions::Parse(args, &error);
    if (options) out.exitCode = app::GameClient(std::move(*options)).Run();
    else engine::LogError("bench client options: " + error);
    engine::Runtime::RemoveFrameHook(first);
    engine::Runtime::RemoveFrameHook(last);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out.peakKb = usage.ru_maxrss;
    std::error_code ec;
    fs::remove_all(tmp, ec);
    return out;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

void BM_ClientFrame_Map1With200WalkersAnd100Monsters(benchmark::State& state) {
    const size_t frames = size_t(FramesWanted());
    const Run run = RunClient(frames);
    if (run.ms.size() < frames) {
        state.SkipWithError(("the crowd never came in or the run ended early (exit " + std::to_string(run.exitCode) +
                             ", " + std::to_string(run.ms.size()) + " frames measured)")
                                .c_str());
        for (auto _ : state) {
        }
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        state.SetIterationTime(run.ms[i % run.ms.size()] * 1e-3);
        ++i;
    }
    long allocs = 0, framesWithAllocs = 0;
    for (long a : run.allocs) {
        allocs += a;
        framesWithAllocs += a > 0;
    }
    state.counters["median_ms"] = Quantile(run.ms, 0.5);
    state.counters["p90_ms"] = Quantile(run.ms, 0.9);
    state.counters["max_ms"] = Quantile(run.ms, 1.0);
    state.counters["allocs_per_frame"] = double(allocs) / double(run.allocs.size());
    state.counters["frames_allocating"] = double(framesWithAllocs);
    state.counters["peak_mb"] = double(run.peakKb) / 1024.0;
    state.counters["players"] = double(run.players);
    state.counters["monsters"] = double(run.monsters);
}
BENCHMARK(BM_ClientFrame_Map1With200WalkersAnd100Monsters)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
