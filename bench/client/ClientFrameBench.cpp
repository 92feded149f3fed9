// The whole client's frame: the real game_client start-up and loop (its input script logs in
// and enters map 1 of the demo world with the main screen open) against the login-service and
// game-server stand-ins in this process. The role is a long-played one: right after the map
// entry the server sends every feature's data (LongRoleSession: bag, warehouse, forged slots,
// pets, mounts, wings, guild, friends, private chats, mail...) and then fills the map with
// other players and monsters, walking back and forth. Once they are all in and warm, and every
// feature's data is checked to have landed (the run fails loudly otherwise), every frame
// (engine frame: input, fixed steps, world, UI, main screen, head plates) is timed on the main
// thread's CPU clock with its allocations; the process's peak memory is reported.
//
// Goals, on one core: 200 players and 100 monsters, median frame at most 3 ms, p90 at most
// 4 ms; a camp war's 1,000 players and 300 monsters at most 5 times the 200-player median;
// no allocation in a measured frame in either. After the last measured frame of the 200-player
// run, the red-dot pass: every registered feature's red-dot check over that role, once a pass,
// at most 1 ms and no allocation. A measured frame or pass that allocates fails the program
// (CORV_ALLOC_TRACE=1 shows where); the times are reported, not held to.
//
// Each crowd runs in a child process of its own: the client's managers live for the process,
// as in the game, so one start-up per process.
#include <benchmark/benchmark.h>

#include "AllocCount.h"
#include "../BenchBrief.h"
#include "../BenchMain.h"
#include "RoleFeatures.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/GameClient.h"
#include "engine/Log.h"
#include "engine/Recycled.h"
#include "engine/object/Runtime.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/LongRoleSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/login/LoginServiceStandIn.h"
#include "protocol/proto/scene.pb.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/RemotePlayerManager.h"

// A named namespace around the unnamed one: the unity batches join these units with the app's.
namespace bench_client {
namespace {

namespace fs = std::filesystem;

struct Crowd {
    int players, monsters;
};
constexpr Crowd kTown{200, 100};
// A cross-server camp war; the sanitizer build's brief run takes a smaller one.
Crowd CampWar() { return {bench_brief::Size(1000, 300), bench_brief::Size(300, 120)}; }

constexpr int kWarmFrames = 300;  // after the crowd is in: its first steps, plates, models and shown-player limit (8 s)
constexpr int kLoadFrames = 900;  // at most, beyond the warm frames, for loads still arriving
constexpr int kFrames = 450;     // measured: 15 s of game at 30 frames a second
constexpr int kRedPasses = 50;   // measured red-dot passes, after one unmeasured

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

void SendCrowd(peers::GameServerStandIn& s, Crowd crowd) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    for (int i = 0; i < crowd.players; ++i) {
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
    for (int i = 0; i < crowd.monsters; ++i) {
        Com::Message::MonsterDataMsg* m = around.add_monsterlist();
        m->set_fighterid("bm_" + std::to_string(i));
        m->set_objectid(1001);
        m->set_monsterid(1001);
        m->set_posx(StartOf(i + crowd.players));
        m->set_posy(RowOf(i + crowd.players));
        m->set_hp(100);
    }
    s.SendMessage(kAroundData, around);
    for (int i = 0; i < crowd.players; ++i) s.SendMessage(kSynPath, Walk("bp_" + std::to_string(i), i));
    // Half the monsters walk as well.
    for (int i = 0; i < crowd.monsters; i += 2)
        s.SendMessage(kSynPath, Walk("bm_" + std::to_string(i), i + crowd.players));
}

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

struct Run {
    std::vector<double> ms;
    std::vector<long> allocs;
    // The red-dot passes (with redPass only): time and allocations of each, checks a pass.
    std::vector<double> redMs;
    std::vector<long> redAllocs;
    long redChecks = 0, redRegistered = 0;
    long players = 0, monsters = 0;
    long peakKb = 0;
    long exitCode = -1;
    // The features whose data did not land; empty when all did.
    std::string notLanded;
};

// Every kind of the red-dot command table, made ahead (a pass runs their checks; making a
// command is the queue's work, not the check's).
std::vector<std::unique_ptr<CheckRedCommand>> RedCommands() {
    std::vector<std::unique_ptr<CheckRedCommand>> out;
    for (const CheckCommandFactory::Row& row : CheckCommandFactory::kCommands)
        out.push_back(CheckCommandFactory::CreateCommand(row.kind));
    return out;
}

void RunRedPasses(Run& out) {
    const auto commands = RedCommands();
    out.redChecks = long(commands.size());
    for (const CheckCommandFactory::Row& row : CheckCommandFactory::kCommands)
        out.redRegistered += CheckCommandFactory::IsRegistered(row.commandClass);
    for (int pass = 0; pass <= kRedPasses; ++pass) {
        const long allocStart = bench_alloc::Count();
        bench_alloc::Counted() = true;
        const double start = ThreadMs();
        for (const auto& c : commands) c->Excute();
        const double ms = ThreadMs() - start;
        bench_alloc::Counted() = false;
        if (pass == 0) continue;  // the first pass fills what is made once
        out.redMs.push_back(ms);
        out.redAllocs.push_back(bench_alloc::Count() - allocStart);
    }
}

// One whole client run; the frames after the crowd is in and warm are measured.
Run RunClient(Crowd crowd, size_t frames, bool redPass) {
    Run out;
    char tmpl[] = "/tmp/corv_bench_client_XXXXXX";
    if (!mkdtemp(tmpl)) return out;
    const fs::path tmp = tmpl;
    const auto clock = [] { return int64_t(1767225600000LL); };
    peers::GameServerStandIn game;
    peers::LoginServiceStandIn login(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
    login.AddAccount({"player01", "pw-123456", 1, 0, {1}});
    login.SetServers(nlohmann::json::array(
        {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port())}));
    peers::LoginSession::Install(game, clock, peers::LongRoleSession::RoleExtras());
    peers::MapSession::Install(game, [crowd, clock](peers::GameServerStandIn& s) {
        peers::LongRoleSession::SendAll(s, clock);
        SendCrowd(s, crowd);
    });

    bool armed = false, inFrame = false, checked = false;
    int warm = 0;
    double start = 0;
    long allocStart = 0;
    const int first = engine::Runtime::AddFrameHook(engine::FramePhase::FrameStart, [&] {
        if (!armed) {
            const auto* players = RemotePlayerManager::Instance();
            const auto* monsters = MonsterManager::Instance();
            armed = players && monsters && players->Count() >= size_t(crowd.players) &&
                    monsters->Count() >= size_t(crowd.monsters);
            if (!armed) return;
        }
        // Warm once the crowd's models and effects have arrived: each comes through its bundle
        // request over some frames (a load still running after many frames is measured as it is).
        if (warm < kWarmFrames || (EntityAssetLoader::LoadsInFlight() > 0 && warm < kWarmFrames + kLoadFrames)) {
            ++warm;
            return;
        }
        if (!checked) {
            checked = true;
            out.notLanded = bench_client::FeaturesNotLanded();
            if (!out.notLanded.empty()) {
                engine::Runtime::Quit();
                return;
            }
        }
        if (out.ms.size() >= frames) return;
        inFrame = true;
        // The trace's allocations, told apart by frame.
        if (std::getenv("CORV_ALLOC_TRACE")) std::fprintf(stderr, "-- measured frame %zu\n", out.ms.size() + 1);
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
            if (const auto* p = RemotePlayerManager::Instance()) out.players = long(p->Count());
            if (const auto* m = MonsterManager::Instance()) out.monsters = long(m->Count());
            if (redPass) RunRedPasses(out);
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

// ---- a run in a child process, its figures back through a pipe ----

using bench_main::ReadAll;
using bench_main::WriteAll;

template <class T>
bool WriteList(int fd, const std::vector<T>& v) {
    const size_t n = v.size();
    return WriteAll(fd, &n, sizeof n) && WriteAll(fd, v.data(), n * sizeof(T));
}

template <class T>
bool ReadList(int fd, std::vector<T>& v) {
    size_t n = 0;
    if (!ReadAll(fd, &n, sizeof n) || n > 1'000'000) return false;
    v.resize(n);
    return ReadAll(fd, v.data(), n * sizeof(T));
}

bool Send(int fd, const Run& r) {
    const long head[] = {r.redChecks, r.redRegistered, r.players, r.monsters, r.peakKb, r.exitCode};
    const std::vector<char> text(r.notLanded.begin(), r.notLanded.end());
    return WriteAll(fd, head, sizeof head) && WriteList(fd, r.ms) && WriteList(fd, r.allocs) &&
           WriteList(fd, r.redMs) && WriteList(fd, r.redAllocs) && WriteList(fd, text);
}

bool Receive(int fd, Run& r) {
    long head[6] = {};
    std::vector<char> text;
    if (!ReadAll(fd, head, sizeof head) || !ReadList(fd, r.ms) || !ReadList(fd, r.allocs) || !ReadList(fd, r.redMs) ||
        !ReadList(fd, r.redAllocs) || !ReadList(fd, text))
        return false;
    r.redChecks = head[0];
    r.redRegistered = head[1];
    r.players = head[2];
    r.monsters = head[3];
    r.peakKb = head[4];
    r.exitCode = head[5];
    r.notLanded.assign(text.begin(), text.end());
    return true;
}

Run RunInChild(Crowd crowd, bool redPass) {
    const size_t frames = size_t(FramesWanted());
    Run r;
    const bench_main::ChildEnd end = bench_main::RunInChild(
        [&](int fd) { return Send(fd, RunClient(crowd, frames, redPass)); }, [&](int fd) { return Receive(fd, r); });
    if (!end.started) return {};
    if (!end.received) r.exitCode = -2;
    if (!end.exitedZero) r.exitCode = r.exitCode >= 0 ? -3 : r.exitCode;
    return r;
}

const Run& TownRun() {
    static const Run r = RunInChild(kTown, true);
    return r;
}

const Run& CampWarRun() {
    static const Run r = RunInChild(CampWar(), false);
    return r;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// False, with the benchmark skipped with the reason, when the run measured nothing usable.
bool Usable(benchmark::State& state, const Run& run, size_t wanted) {
    std::string why;
    if (!run.notLanded.empty()) why = "feature data did not land in the client:\n" + run.notLanded;
    else if (run.ms.size() < wanted)
        why = "the crowd never came in or the run ended early (exit " + std::to_string(run.exitCode) + ", " +
              std::to_string(run.ms.size()) + " frames measured)";
    if (why.empty()) return true;
    bench_main::Fail(state, "client: " + why);
    return false;
}

// Whether an allocation in a measured frame or pass counts against the goal. The address
// sanitizer's build gives the engine's recycled room (objects, components, their lists, routine
// frames) to the heap on purpose, so that a use after destruction is caught: there every object
// a frame makes is an allocation, and the figure is reported, not held to.
bool AllocationsHeld() {
    static const bool held = [] {
        if (!engine::recycled::Keeping())
            std::fprintf(stderr,
                         "bench client: allocations are counted, not held to: this build takes the engine's recycled "
                         "room from the heap\n");
        return engine::recycled::Keeping();
    }();
    return held;
}

// The goal of no allocation in a measured frame (or red-dot pass): the run fails, naming the
// frames that allocated and how to see where.
void HoldNoAllocation(const std::string& what, const char* unit, const std::vector<long>& allocs) {
    long total = 0, allocating = 0;
    std::string named;
    for (size_t i = 0; i < allocs.size(); ++i) {
        if (allocs[i] <= 0) continue;
        total += allocs[i];
        if (++allocating <= 8)
            named += (named.empty() ? "" : ", ") + std::string(unit) + " " + std::to_string(i + 1) + ": " +
                     std::to_string(allocs[i]);
    }
    if (allocating == 0 || !AllocationsHeld()) return;
    bench_main::Fault("client: " + what + ": " + std::to_string(allocating) + " of " + std::to_string(allocs.size()) +
                      " measured " + unit + "s allocated, " + std::to_string(total) + " allocations (" + named +
                      (allocating > 8 ? ", ..." : "") + "); the goal is none. CORV_ALLOC_TRACE=1 prints each " +
                      "one's call stack (addr2line -f -C -e bench_client OFFSET names its functions)");
}

void ReportFrames(benchmark::State& state, const Run& run, const std::string& what) {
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
    state.counters["allocations"] = double(allocs);
    state.counters["allocs_per_frame"] = double(allocs) / double(run.allocs.size());
    state.counters["frames_allocating"] = double(framesWithAllocs);
    state.counters["peak_mb"] = double(run.peakKb) / 1024.0;
    state.counters["players"] = double(run.players);
    state.counters["monsters"] = double(run.monsters);
    state.counters["features_landed"] = double(peers::LongRoleSession::Feeders().size());
    HoldNoAllocation(what, "frame", run.allocs);
}

void BM_ClientFrame_Map1With200WalkersAnd100Monsters(benchmark::State& state) {
    const Run& run = TownRun();
    if (Usable(state, run, size_t(FramesWanted()))) ReportFrames(state, run, "the 200-player frame");
}
BENCHMARK(BM_ClientFrame_Map1With200WalkersAnd100Monsters)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_ClientFrame_CampWar1000WalkersAnd300Monsters(benchmark::State& state) {
    const Run& run = CampWarRun();
    if (!Usable(state, run, size_t(FramesWanted()))) return;
    ReportFrames(state, run, "the camp war's frame");
    // The growth against the 200-player frame (its run is made here when not run before).
    const Run& town = TownRun();
    const double townMedian = Quantile(town.ms, 0.5), townP90 = Quantile(town.ms, 0.9);
    if (townMedian > 0) state.counters["median_vs_200"] = Quantile(run.ms, 0.5) / townMedian;
    if (townP90 > 0) state.counters["p90_vs_200"] = Quantile(run.ms, 0.9) / townP90;
}
BENCHMARK(BM_ClientFrame_CampWar1000WalkersAnd300Monsters)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

void BM_RedDotPass_EveryFeatureOnce(benchmark::State& state) {
    const Run& run = TownRun();
    if (!Usable(state, run, size_t(FramesWanted()))) return;
    if (run.redMs.empty()) {
        bench_main::Fail(state, "client: the red-dot passes did not run");
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        state.SetIterationTime(run.redMs[i % run.redMs.size()] * 1e-3);
        ++i;
    }
    // The most any pass allocated.
    long allocs = 0;
    for (long a : run.redAllocs) allocs = std::max(allocs, a);
    state.counters["median_ms"] = Quantile(run.redMs, 0.5);
    state.counters["p90_ms"] = Quantile(run.redMs, 0.9);
    state.counters["max_ms"] = Quantile(run.redMs, 1.0);
    state.counters["allocs_per_pass"] = double(allocs);
    // Kinds of the command table, and those whose command is built into this client (the
    // others give the command that checks nothing).
    state.counters["checks"] = double(run.redChecks);
    state.counters["checks_built"] = double(run.redRegistered);
    state.counters["peak_mb"] = double(run.peakKb) / 1024.0;
    HoldNoAllocation("the red-dot pass", "pass", run.redAllocs);
}
BENCHMARK(BM_RedDotPass_EveryFeatureOnce)->UseManualTime()->Iterations(kRedPasses)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench_client

// A feature whose data did not land fails the program, not only its row of the report.
int main(int argc, char** argv) { return bench_main::Main(argc, argv); }
