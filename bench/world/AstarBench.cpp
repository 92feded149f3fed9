// Speed goals of the path search on a 512 x 512-cell grid: open ground corner to corner under
// 50 us; a long detour through walls (about a fifth of the cells blocked) at most 30 ns a
// generated cell, and per cell at most half the cost of a plain reference search; a
// walled-in target under 25 ms (answered from the grid's regions without a search). The
// grid's regions are built with the grid (once per map load), which is measured with a first
// search; the other searches run on a grid that has them. The estimate is the Manhattan
// distance, so the detour fills most of the map in front of the walls before it turns.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ReferenceAstar.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"

namespace {

constexpr int32_t kSide = 512;

mapfile::Grid OpenGrid() {
    mapfile::Grid g;
    g.cols = g.rows = kSide;
    g.width = g.height = kSide * 25;
    g.cells.assign(size_t(kSide) * kSide, 7);
    return g;
}

void Block(mapfile::Grid& g, int32_t c, int32_t r) { g.cells[size_t(r) * kSide + size_t(c)] = 6; }

// Scattered rocks (about a fifth of the cells) and two long walls across the diagonal, each
// open only near one map edge, so the way bends away from the straight line twice.
mapfile::Grid RockyGrid() {
    mapfile::Grid g = OpenGrid();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int32_t r = 0; r < kSide; ++r)
        for (int32_t c = 0; c < kSide; ++c)
            if (pct(rng) < 20) Block(g, c, r);
    g.cells[0] = g.cells[g.cells.size() - 1] = 7;
    return g;
}

mapfile::Grid WalledGrid() {
    mapfile::Grid g = OpenGrid();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int32_t r = 0; r < kSide; ++r)
        for (int32_t c = 0; c < kSide; ++c)
            if (pct(rng) < 18) Block(g, c, r);
    for (int32_t i = 0; i < kSide - 24; ++i) {
        Block(g, 170, i);               // open at the bottom rows
        Block(g, 340, kSide - 1 - i);   // open at the top rows
    }
    g.cells[0] = g.cells[g.cells.size() - 1] = 7;
    return g;
}

float C(int32_t cell) { return float(cell) + 0.5f; }

void Run(benchmark::State& state, const mapfile::Grid& g, int32_t tx, int32_t ty, bool expectPath) {
    Astar::Init(g);
    for (auto _ : state) {
        auto path = Astar::Find(C(0), C(0), C(tx), C(ty));
        if (path.has_value() != expectPath) state.SkipWithError("unexpected search result");
        benchmark::DoNotOptimize(path);
    }
    state.counters["nodes"] = Astar::lastNodes;
    Astar::Clear();
}

void BM_AstarFind_OpenCornerToCorner(benchmark::State& state) { Run(state, OpenGrid(), kSide - 1, kSide - 1, true); }
BENCHMARK(BM_AstarFind_OpenCornerToCorner)->Unit(benchmark::kMicrosecond);

// The fixed cost of a search: the target is the start's neighbour, opened with the start.
void BM_AstarFind_NextCell(benchmark::State& state) { Run(state, OpenGrid(), 1, 0, true); }
BENCHMARK(BM_AstarFind_NextCell)->Unit(benchmark::kMicrosecond);

void BM_AstarFind_ThroughScatteredRocks(benchmark::State& state) {
    Run(state, RockyGrid(), kSide - 1, kSide - 1, true);
}
BENCHMARK(BM_AstarFind_ThroughScatteredRocks)->Unit(benchmark::kMicrosecond);

void BM_AstarFind_DetourThroughWalls(benchmark::State& state) {
    Run(state, WalledGrid(), kSide - 1, kSide - 1, true);
}
BENCHMARK(BM_AstarFind_DetourThroughWalls)->Unit(benchmark::kMicrosecond);

// A new map: the grid with its regions, then its first search.
void BM_AstarFind_FirstSearchOfAMap(benchmark::State& state) {
    const mapfile::Grid g = WalledGrid();
    for (auto _ : state) {
        Astar::Init(g);
        auto path = Astar::Find(C(0), C(0), C(kSide - 1), C(kSide - 1));
        benchmark::DoNotOptimize(path);
    }
    Astar::Clear();
}
BENCHMARK(BM_AstarFind_FirstSearchOfAMap)->Unit(benchmark::kMillisecond);

void BM_AstarFind_UnreachableFloodsTheMap(benchmark::State& state) {
    mapfile::Grid g = OpenGrid();
    // A walkable target cell in a closed ring of walls.
    const int32_t t = kSide - 4;
    for (int32_t d = -1; d <= 1; ++d) {
        Block(g, t + d, t - 1);
        Block(g, t + d, t + 1);
        Block(g, t - 1, t + d);
        Block(g, t + 1, t + d);
    }
    Run(state, g, t, t, false);
}
BENCHMARK(BM_AstarFind_UnreachableFloodsTheMap)->Unit(benchmark::kMillisecond);

// Our cost per generated cell over the plain reference search's, both timed in the same run
// on this thread's CPU clock (the ratio holds on a loaded machine, where wall times do not).
// Goal: at most 0.5 on the detour and on open ground.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void RunAgainstReference(benchmark::State& state, const mapfile::Grid& g, int32_t tx, int32_t ty) {
    Astar::Init(g);
    double ours = 0, ref = 0;
    double ourNodes = 0, refNodes = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        auto path = Astar::Find(C(0), C(0), C(tx), C(ty));
        const double t1 = ThreadSeconds();
        const bench_ref::Result r = bench_ref::Astar(g, 0, 0, tx, ty);
        const double t2 = ThreadSeconds();
        if (!path || !r.found) state.SkipWithError("no path");
        benchmark::DoNotOptimize(path);
        ours += t1 - t0;
        ref += t2 - t1;
        ourNodes += Astar::lastNodes;
        refNodes += r.generated;
    }
    const double ourPerNode = ours / ourNodes * 1e9, refPerNode = ref / refNodes * 1e9;
    state.counters["ns_per_node"] = ourPerNode;
    state.counters["ref_ns_per_node"] = refPerNode;
    state.counters["ratio"] = ourPerNode / refPerNode;
    state.counters["nodes"] = Astar::lastNodes;
    state.counters["ref_nodes"] = refNodes / double(state.iterations());
    Astar::Clear();
}

void BM_AstarOverReference_Detour(benchmark::State& state) {
    RunAgainstReference(state, WalledGrid(), kSide - 1, kSide - 1);
}
BENCHMARK(BM_AstarOverReference_Detour)->Unit(benchmark::kMillisecond);

void BM_AstarOverReference_OpenGround(benchmark::State& state) {
    RunAgainstReference(state, OpenGrid(), kSide - 1, kSide - 1);
}
BENCHMARK(BM_AstarOverReference_OpenGround)->Unit(benchmark::kMillisecond);

}  // namespace
