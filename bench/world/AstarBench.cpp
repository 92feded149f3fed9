// Speed goals of the path search on a 512 x 512-cell grid: open ground corner to corner under
// 100 us; a long detour through walls (about a fifth of the cells blocked) under 2 ms; a
// walled-in target, which floods every reachable cell, under 25 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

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

// Scattered rocks and long walls across the map, each with one gap at alternate ends.
mapfile::Grid WalledGrid() {
    mapfile::Grid g = OpenGrid();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int32_t r = 0; r < kSide; ++r)
        for (int32_t c = 0; c < kSide; ++c)
            if (pct(rng) < 16) Block(g, c, r);
    for (int32_t w = 1; w <= 7; ++w) {
        const int32_t c = w * 64;
        for (int32_t r = 0; r < kSide; ++r) {
            const bool gap = (w % 2) ? (r >= kSide - 8) : (r < 8);
            for (int32_t t = 0; t < 3; ++t) {
                if (gap) g.cells[size_t(r) * kSide + size_t(c + t)] = 7;
                else Block(g, c + t, r);
            }
        }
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

void BM_AstarFind_DetourThroughWalls(benchmark::State& state) {
    Run(state, WalledGrid(), kSide - 1, kSide - 1, true);
}
BENCHMARK(BM_AstarFind_DetourThroughWalls)->Unit(benchmark::kMicrosecond);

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

}  // namespace
