#pragma once
// A plain textbook A* over the same walk grid and moves as the game's search (eight
// neighbours, straight 10, diagonal 14, 10 more for a turn, Manhattan distance x 10 as the
// estimate): std::priority_queue with stale entries skipped, per-cell arrays kept between
// searches and refilled by each, stop when the target is taken from the queue. It is the yardstick the path search's cost per cell is
// measured against in the same run; its paths are not the game's.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

#include "world/scene/MapFileFormat.h"

namespace bench_ref {

struct Result {
    bool found = false;
    int32_t generated = 0;  // cells that got a cost
    int32_t steps = 0;      // cells on the path after the start
};

inline Result Astar(const mapfile::Grid& grid, int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
    const int32_t w = grid.cols, hgt = grid.rows;
    const size_t n = size_t(w) * size_t(hgt);
    static std::vector<int32_t> cost, parent;
    static std::vector<int8_t> dirOf;
    static std::vector<uint8_t> closed;
    cost.assign(n, INT_MAX);
    parent.assign(n, -1);
    dirOf.assign(n, -1);
    closed.assign(n, 0);
    struct Open {
        int32_t f, h, cell;
        bool operator>(const Open& o) const { return f != o.f ? f > o.f : h > o.h; }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    const auto walkable = [&](int32_t c, int32_t r) { return (grid.cells[size_t(r) * size_t(w) + size_t(c)] & 1) != 0; };
    const auto estimate = [&](int32_t c, int32_t r) { return 10 * (std::abs(c - tx) + std::abs(r - ty)); };
    Result out;
    const int32_t start = sy * w + sx, target = ty * w + tx;
    cost[size_t(start)] = 0;
    out.generated = 1;
    open.push({estimate(sx, sy), estimate(sx, sy), start});
    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        if (closed[size_t(top.cell)]) continue;
        closed[size_t(top.cell)] = 1;
        if (top.cell == target) {
            out.found = true;
            break;
        }
        const int32_t cx = top.cell % w, cy = top.cell / w;
        const int32_t g0 = cost[size_t(top.cell)];
        const int8_t from = dirOf[size_t(top.cell)];
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int32_t c = cx + dx, r = cy + dy;
                if (c < 0 || r < 0 || c >= w || r >= hgt || !walkable(c, r)) continue;
                const int32_t k = r * w + c;
                if (closed[size_t(k)]) continue;
                const int8_t d = int8_t((dy + 1) * 3 + dx + 1);
                const int32_t g = g0 + (dx != 0 && dy != 0 ? 14 : 10) + (from >= 0 && from != d ? 10 : 0);
                if (g >= cost[size_t(k)]) continue;
                if (cost[size_t(k)] == INT_MAX) ++out.generated;
                cost[size_t(k)] = g;
                parent[size_t(k)] = top.cell;
                dirOf[size_t(k)] = d;
                const int32_t h = estimate(c, r);
                open.push({g + h, h, k});
            }
    }
    if (out.found)
        for (int32_t k = target; k != start; k = parent[size_t(k)]) ++out.steps;
    return out;
}

}  // namespace bench_ref
