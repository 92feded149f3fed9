#include "world/scene/Astar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "world/scene/MapFileFormat.h"

void Astar::Init(const mapfile::Grid& grid) {
    // The map data reader checks the file; a grid built any other way is checked again so a
    // bad one leaves an empty grid (every cell blocked) instead of reading past its cells.
    const bool fits = grid.width > 0 && grid.height > 0 &&
                      grid.width <= mapfile::kMaxCellsPerSide * Size &&
                      grid.height <= mapfile::kMaxCellsPerSide * Size && grid.cols == mapfile::CellsFor(grid.width) &&
                      grid.rows == mapfile::CellsFor(grid.height) &&
                      grid.cells.size() >= size_t(grid.cols) * size_t(grid.rows);
    Clear();
    if (!fits) {
        engine::LogError("walk grid refused: size " + std::to_string(grid.width) + " x " +
                         std::to_string(grid.height) + " with " + std::to_string(grid.cells.size()) + " cells");
        return;
    }
    _width = grid.width;
    _height = grid.height;
    _col = grid.cols;
    _row = grid.rows;
    ListBlock.assign(static_cast<size_t>(_row), {});
    _walk.assign(size_t(_col) * size_t(_row), 0);
    for (int32_t r = 0; r < _row; ++r) {
        const auto* start = grid.cells.data() + size_t(r) * size_t(_col);
        ListBlock[size_t(r)].assign(start, start + _col);
        for (int32_t c = 0; c < _col; ++c) _walk[size_t(r) * size_t(_col) + size_t(c)] = (start[c] & BlockMask) != 0;
    }
    // The regions and landmark costs are built with the grid (the map's loading), so that the
    // first path a player asks for on the map does not wait for them.
    BuildLandmarks();
}

void Astar::Clear() {
    _width = _height = _col = _row = 0;
    ListBlock.clear();
    _walk.clear();
    _regions.clear();
    _landmarksBuilt = false;
    _landmarkCount = 0;
    _landmarkCost.clear();
    _openGrids.clear();
    _state.clear();
    _touched.clear();
}

int32_t Astar::CellAt(int32_t c, int32_t r) {
    if (c < 0 || r < 0 || c >= _col || r >= _row || size_t(r) >= ListBlock.size()) return -1;
    return ListBlock[size_t(r)][size_t(c)];
}

bool Astar::IsBlock(float x_, float y_, float scale_) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsBlock_Single_Single_Single_Boolean__Delegate", nullptr, x_, y_, scale_);
    const int32_t v = CellAt(static_cast<int32_t>(x_ * scale_), static_cast<int32_t>(y_ * scale_));
    return v < 0 || (v & BlockMask) == 0;
}

bool Astar::IsFish(int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsFish_Int32_Int32_Boolean__Delegate", nullptr, x, y);
    const int32_t v = CellAt(x / Size, y / Size);
    return v >= 0 && (v & FishMask) == 0;
}

bool Astar::IsSwimArea(int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsSwimArea_Int32_Int32_Boolean__Delegate", nullptr, x, y);
    const int32_t v = CellAt(x / Size, y / Size);
    return v >= 0 && (v & SwimMask) == 0;
}

bool Astar::IsReachable(engine::Vector2 start, engine::Vector2 end) {
    CORV_HOTFIX_HOOK(bool, "__Astar__IsReachable_Vector2_Vector2_Boolean__Delegate", nullptr, start, end);
    if (reachableOverride) return reachableOverride(start, end);
    const auto path = Find(start.x, start.y, end.x, end.y);
    return path && !path->empty();
}

int32_t Astar::WorldCell(float v) {
    const float c = v * Scale / float(Size);
    // Far outside any grid (or not a number): one cell outside is enough to count as blocked.
    if (!(c > -2.0f)) return -1;
    if (c > float(1 << 20)) return 1 << 20;
    return static_cast<int32_t>(c);
}

int32_t Astar::GetDirection(int32_t x, int32_t y, int32_t tx, int32_t ty) {
    if (y == ty) return tx > x ? 1 : 4;
    if (x == tx) return ty > y ? 2 : 8;
    if (tx > x) return ty > y ? 16 : 128;
    return ty > y ? 32 : 64;
}

void Astar::PushHeap(std::vector<MapGrid*>& heap, MapGrid* node) {
    size_t i = heap.size();
    heap.push_back(node);
    while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (!OpenGridsCompfunc(heap[parent], node)) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = node;
}

MapGrid* Astar::PopPriorityQueue(std::vector<MapGrid*>& heap) {
    if (heap.empty()) return nullptr;
    MapGrid* top = heap[0];
    MapGrid* last = heap.back();
    heap.pop_back();
    const size_t n = heap.size();
    if (n == 0) return top;
    // The hole left by the root sinks to the bottom along the better children...
    size_t hole = 0;
    for (;;) {
        const size_t l = 2 * hole + 1;
        if (l >= n) break;
        const size_t r = l + 1;
        const size_t child = (r >= n || OpenGridsCompfunc(heap[r], heap[l])) ? l : r;
        heap[hole] = heap[child];
        hole = child;
    }
    // ...and the last node fills it, rising as in a push.
    while (hole > 0) {
        const size_t parent = (hole - 1) / 2;
        if (!OpenGridsCompfunc(heap[parent], last)) break;
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = last;
    return top;
}

void Astar::OpenPush(OpenEntry e) {
    OpenEntry* heap = _openGrids.data();
    size_t i = _openGrids.size();
    _openGrids.push_back(e);
    heap = _openGrids.data();
    uint32_t* state = _state.data();
    while (i > 0) {
        const size_t parent = (i - 1) / 2;
        if (!Ranks(heap[parent], e)) break;
        heap[i] = heap[parent];
        state[heap[i].key] = uint32_t(i) + 1;
        i = parent;
    }
    heap[i] = e;
    state[e.key] = uint32_t(i) + 1;
}

uint32_t Astar::OpenPop() {
    OpenEntry* heap = _openGrids.data();
    uint32_t* state = _state.data();
    const uint32_t top = heap[0].key;
    const OpenEntry last = _openGrids.back();
    _openGrids.pop_back();
    const size_t n = _openGrids.size();
    if (n == 0) return top;
    // The hole left by the root sinks to the bottom along the better children...
    size_t hole = 0;
    for (;;) {
        const size_t l = 2 * hole + 1;
        if (l >= n) break;
        const size_t r = l + 1;
        const size_t child = (r >= n || Ranks(heap[r], heap[l])) ? l : r;
        heap[hole] = heap[child];
        state[heap[hole].key] = uint32_t(hole) + 1;
        hole = child;
    }
    // ...and the last node fills it, rising as in a push.
    while (hole > 0) {
        const size_t parent = (hole - 1) / 2;
        if (!Ranks(heap[parent], last)) break;
        heap[hole] = heap[parent];
        state[heap[hole].key] = uint32_t(hole) + 1;
        hole = parent;
    }
    heap[hole] = last;
    state[last.key] = uint32_t(hole) + 1;
    return top;
}

void Astar::ResetSearch() {
    _openGrids.clear();
    if (_openGrids.capacity() < 5000) _openGrids.reserve(5000);
    // One slot per cell and one more for a start outside the grid.
    const size_t cells = size_t(_col) * size_t(_row) + 1;
    if (_state.size() != cells) {
        _state.assign(cells, 0);
        _node.assign(cells, NodeData{0, kNoFather, 0, 0});
        _touched.clear();
    }
    for (uint32_t k : _touched) _state[k] = 0;
    _touched.clear();
    if (_touched.capacity() < 5000) _touched.reserve(5000);
}

std::optional<Astar::Path> Astar::Find(float x, float y, float tx, float ty) {
    int32_t a = WorldCell(tx), b = WorldCell(ty);
    const int32_t sx = WorldCell(x), sy = WorldCell(y);
    if (IsBlock(float(a), float(b), 1.0f)) {
        const auto end = GetWalkabelEnd(sx, sy, a, b);
        if (!end) return std::nullopt;
        a = (*end)[0];
        b = (*end)[1];
    }
    ResetSearch();
    lastNodes = 0;
    if (sx == a && sy == b) {
        if (x == tx && y == ty) return Path{};
        MapGrid p;
        p.X = static_cast<int32_t>(tx * Scale);
        p.Y = static_cast<int32_t>(ty * Scale);
        return Path{p, p};
    }
    // A target the search cannot reach would flood every cell it can: answer from the regions.
    if (!CanReach(sx, sy, a, b)) return std::nullopt;

    const uint32_t cols = uint32_t(_col);
    uint32_t* state = _state.data();
    NodeData* nodes = _node.data();
    const uint8_t* walk = _walk.data();
    // A start outside the grid has no cell: it takes the spare slot, which no neighbour reaches.
    const bool startOnGrid = sx >= 0 && sy >= 0 && sx < _col && sy < _row;
    const uint32_t startKey = startOnGrid ? uint32_t(sy) * cols + uint32_t(sx) : uint32_t(_state.size() - 1);
    nodes[startKey] = NodeData{0, kNoFather, kUnbounded, 0};
    _touched.push_back(startKey);
    OpenPush({0, startKey});
    const uint32_t targetKey = uint32_t(b) * cols + uint32_t(a);
    if (useLandmarks && !_landmarksBuilt) BuildLandmarks();
    // The landmarks that bound this search best (largest bound at the start); none when the
    // target lies outside their region.
    const uint32_t* lmCost = _landmarkCost.data();
    int32_t lmUse[kActiveLandmarks];
    int64_t lmTarget[kActiveLandmarks];
    int32_t lmCount = 0;
    if (useLandmarks && _landmarkCount > 0 && lmCost[size_t(targetKey) * kLandmarks] != kFar) {
        int64_t atStart[kLandmarks];
        for (int32_t j = 0; j < _landmarkCount; ++j) {
            const uint32_t t = lmCost[size_t(targetKey) * kLandmarks + size_t(j)];
            const uint32_t s0 = lmCost[size_t(startKey) * kLandmarks + size_t(j)];
            atStart[j] = (!startOnGrid || s0 == kFar) ? 0 : std::abs(int64_t(t) - int64_t(s0));
        }
        for (; lmCount < kActiveLandmarks && lmCount < _landmarkCount; ++lmCount) {
            int32_t pick = 0;
            for (int32_t j = 1; j < _landmarkCount; ++j)
                if (atStart[j] > atStart[pick]) pick = j;
            lmUse[lmCount] = pick;
            lmTarget[lmCount] = lmCost[size_t(targetKey) * kLandmarks + size_t(pick)];
            atStart[pick] = -1;
        }
    }
    const bool lmUsable = lmCount > 0;
    int32_t made = 1;
    bool found = false;
    // Direction codes (GetDirection) by neighbour offset: [(dr + 1) * 3 + (dc + 1)].
    static constexpr uint8_t kDir[9] = {64, 8, 128, 4, 4, 1, 32, 2, 16};
    while (!_openGrids.empty() && !found) {
        const uint32_t nk = OpenPop();
        state[nk] = kClosed;
        const int32_t nx = nk == startKey ? sx : int32_t(nk % cols);
        const int32_t ny = nk == startKey ? sy : int32_t(nk / cols);
        const int32_t ng = nodes[nk].g;
        const uint8_t fromDir = nodes[nk].dir;  // 0: the start has no parent, so no turn penalty
        const uint32_t parentAtMost = nodes[nk].landmarkAtMost;
        for (int32_t dr = -1; dr <= 1 && !found; ++dr) {
            const int32_t r = ny + dr;
            if (r < 0 || r >= _row) continue;
            const uint32_t rowKey = uint32_t(r) * cols;
            const int32_t hr = 10 * std::abs(r - b);
            for (int32_t dc = -1; dc <= 1; ++dc) {
                const int32_t c = nx + dc;
                if (c < 0 || c >= _col) continue;
                const uint32_t k = rowKey + uint32_t(c);
                const uint32_t st = state[k];
                if (st == kClosed) continue;
                if (!walk[k]) continue;  // blocked cells never open, as if closed
                const uint8_t stepDir = kDir[(dr + 1) * 3 + (dc + 1)];
                const int32_t step = (dc != 0 && dr != 0) ? 14 : 10;
                int32_t g = ng + step;
                if (fromDir != 0 && fromDir != stepDir) g += 10;
                int32_t h = hr + 10 * std::abs(c - a);
                uint32_t atMost = std::min(parentAtMost + uint32_t(step), kUnbounded);
                if (lmUsable && atMost > uint32_t(h)) {
                    const uint32_t* lc = lmCost + size_t(k) * kLandmarks;
                    int64_t best = 0;
                    for (int32_t j = 0; j < lmCount; ++j) {
                        const uint32_t d = lc[lmUse[j]];
                        if (d == kFar) continue;  // a cell of another region (beside a walled-in start)
                        const int64_t diff = lmTarget[j] - int64_t(d);
                        best = std::max(best, diff < 0 ? -diff : diff);
                    }
                    atMost = uint32_t(std::min<int64_t>(best, kUnbounded));
                    // Where the way round is longer than the Manhattan estimate, lean toward
                    // the target along it (a quarter more), as the Manhattan estimate leans on
                    // diagonals; else the many equal ways round would all be opened.
                    if (best > h) h = int32_t(std::min<int64_t>(best + best / 4, int64_t(1) << 30));
                }
                const int32_t f = g + h;
                if (st != 0) {
                    OpenEntry& e = _openGrids[st - 1];
                    if (f < e.f()) {
                        // New costs and parent, same place in the open list.
                        e.rank = RankOf(f, h);
                        nodes[k] = NodeData{g, nk, std::min(atMost, nodes[k].landmarkAtMost), stepDir};
                    }
                    continue;
                }
                nodes[k] = NodeData{g, nk, atMost, stepDir};
                _touched.push_back(k);
                ++made;
                OpenPush({RankOf(f, h), k});
                if (k == targetKey) {
                    found = true;
                    break;
                }
            }
        }
    }
    lastNodes = made;
    if (!found) return std::nullopt;
    // From the first cell after the start to the target, then the target's corner again.
    size_t steps = 0;
    for (uint32_t k = targetKey; nodes[k].father != kNoFather; k = nodes[k].father) ++steps;
    Path path(steps + 1);
    path[steps].X = a * Size;
    path[steps].Y = b * Size;
    size_t i = steps;
    for (uint32_t k = targetKey; nodes[k].father != kNoFather; k = nodes[k].father) {
        MapGrid& p = path[--i];
        p.X = int32_t(k % cols) * Size;
        p.Y = int32_t(k / cols) * Size;
        p.isCorner = nodes[k].dir >= 16;  // the diagonal codes
    }
    return path;
}

void Astar::Flood(uint32_t from, const std::vector<uint8_t>& walk, std::vector<uint32_t>& dist) {
    // On the grid with a blocked border (one cell wide), so that no step needs a bounds test.
    const int32_t w = _col + 2;
    const int32_t offsets[8] = {-w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1};
    static constexpr uint32_t kCost[8] = {14, 10, 14, 10, 10, 14, 10, 14};
    dist.assign(walk.size(), kFar);
    // Step costs are 10 and 14, so a ring of 16 cost buckets holds every cost still pending.
    static thread_local std::array<std::vector<uint32_t>, 16> ring;
    for (auto& b : ring) b.clear();
    dist[from] = 0;
    ring[0].push_back(from);
    size_t pending = 1;
    const uint8_t* open = walk.data();
    uint32_t* d = dist.data();
    for (uint32_t cost = 0; pending > 0; ++cost) {
        std::vector<uint32_t>& bucket = ring[cost & 15];
        for (size_t i = 0; i < bucket.size(); ++i) {
            const uint32_t k = bucket[i];
            if (d[k] != cost) continue;  // reached more cheaply since
            for (int32_t n = 0; n < 8; ++n) {
                const uint32_t nk = uint32_t(int32_t(k) + offsets[n]);
                if (!open[nk]) continue;
                const uint32_t nd = cost + kCost[n];
                if (nd >= d[nk]) continue;
                d[nk] = nd;
                ring[nd & 15].push_back(nk);
                ++pending;
            }
        }
        pending -= bucket.size();
        bucket.clear();
    }
}

void Astar::BuildLandmarks() {
    _landmarksBuilt = true;
    _landmarkCount = 0;
    _landmarkCost.clear();
    const size_t n = size_t(_col) * size_t(_row);
    if (n == 0 || n > kLandmarkCellLimit) return;
    if (_regions.size() != n) Label();
    // The largest region: the others are small pockets where the Manhattan estimate does.
    std::vector<uint32_t> sizes;
    for (int32_t r : _regions)
        if (r > 0) {
            if (sizes.size() < size_t(r)) sizes.resize(size_t(r), 0);
            ++sizes[size_t(r - 1)];
        }
    if (sizes.empty()) return;
    const int32_t region = int32_t(std::max_element(sizes.begin(), sizes.end()) - sizes.begin()) + 1;
    if (sizes[size_t(region - 1)] < 2) return;
    const size_t w = size_t(_col) + 2;
    std::vector<uint8_t> walk(w * (size_t(_row) + 2), 0);
    for (int32_t r = 0; r < _row; ++r)
        for (int32_t c = 0; c < _col; ++c)
            walk[(size_t(r) + 1) * w + size_t(c) + 1] = _walk[size_t(r) * size_t(_col) + size_t(c)];
    const auto padded = [&](size_t key) { return uint32_t((key / size_t(_col) + 1) * w + key % size_t(_col) + 1); };
    size_t seed = 0;
    while (_regions[seed] != region) ++seed;
    // Each landmark is the cell farthest from those chosen before (the first: from any cell).
    std::vector<uint32_t> dist, nearest;
    Flood(padded(seed), walk, dist);
    nearest = dist;
    _landmarkCost.assign(n * kLandmarks, kFar);
    for (int32_t j = 0; j < kLandmarks; ++j) {
        uint32_t pick = 0, best = 0;
        for (size_t k = 0; k < nearest.size(); ++k)
            if (nearest[k] != kFar && nearest[k] > best) best = nearest[k], pick = uint32_t(k);
        if (best == 0) break;  // every cell of the region is a landmark already
        Flood(pick, walk, dist);
        for (size_t k = 0; k < n; ++k) _landmarkCost[k * kLandmarks + size_t(j)] = dist[padded(k)];
        for (size_t k = 0; k < nearest.size(); ++k)
            if (j == 0 || dist[k] < nearest[k]) nearest[k] = dist[k];
        _landmarkCount = j + 1;
    }
}

void Astar::Label() {
    const size_t n = size_t(_col) * size_t(_row);
    _regions.assign(n, 0);
    const uint8_t* walk = _walk.data();
    std::vector<uint32_t> todo;
    int32_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        if (_regions[i] != 0 || !walk[i]) continue;
        _regions[i] = ++next;
        todo.assign(1, uint32_t(i));
        while (!todo.empty()) {
            const uint32_t cur = todo.back();
            todo.pop_back();
            const int32_t c0 = int32_t(cur % uint32_t(_col)), r0 = int32_t(cur / uint32_t(_col));
            for (int32_t r = std::max(r0 - 1, 0); r <= std::min(r0 + 1, _row - 1); ++r)
                for (int32_t c = std::max(c0 - 1, 0); c <= std::min(c0 + 1, _col - 1); ++c) {
                    const size_t j = size_t(r) * size_t(_col) + size_t(c);
                    if (!walk[j] || _regions[j] != 0) continue;
                    _regions[j] = next;
                    todo.push_back(uint32_t(j));
                }
        }
    }
}

bool Astar::CanReach(int32_t sx, int32_t sy, int32_t a, int32_t b) {
    if (!Walkable(a, b)) return false;
    if (_regions.size() != size_t(_col) * size_t(_row)) Label();
    const int32_t target = _regions[size_t(b) * size_t(_col) + size_t(a)];
    // The start cell itself need not be walkable: the search opens its walkable neighbours.
    for (int32_t r = sy - 1; r <= sy + 1; ++r)
        for (int32_t c = sx - 1; c <= sx + 1; ++c)
            if (Walkable(c, r) && _regions[size_t(r) * size_t(_col) + size_t(c)] == target) return true;
    return false;
}

std::optional<std::array<int32_t, 2>> Astar::GetWalkabelEnd(int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
    const int32_t dx = sx - ex, dy = sy - ey;
    const int32_t n = std::max(std::abs(dx), std::abs(dy));
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) / float(n);
        const auto cx = static_cast<int32_t>(float(ex) + float(dx) * t);
        const auto cy = static_cast<int32_t>(float(ey) + float(dy) * t);
        if (!IsBlock(float(cx), float(cy), 1.0f)) return std::array<int32_t, 2>{cx, cy};
    }
    return std::nullopt;
}

engine::Vector2 Astar::GetLastWalkEndOnLine(engine::Vector2 start, engine::Vector2 end) {
    const float ddx = end.x - start.x, ddy = end.y - start.y;
    const float dist = std::sqrt(ddx * ddx + ddy * ddy);
    const auto blocked = [](engine::Vector2 p) { return IsBlock(p.x / float(Size), p.y / float(Size), Scale); };
    if (!(dist > 0.0f) || !std::isfinite(dist)) return start;
    const float ux = ddx / dist, uy = ddy / dist;
    engine::Vector2 last = start;
    const auto steps = static_cast<int64_t>(std::min(dist, 1.0e6f));
    for (int64_t i = 0; i <= steps; ++i) {
        const engine::Vector2 p(start.x + ux * float(i), start.y + uy * float(i));
        if (blocked(p)) break;
        last = p;
    }
    return last;
}

std::optional<std::array<int32_t, 2>> Astar::GetRoundStartNode(int32_t x, int32_t y) {
    for (int32_t k = 1; k <= 255; ++k) {
        const int32_t s = 2 * k;
        int32_t cx = x + k, cy = y + k;
        for (int32_t side = 0; side < 4; ++side)
            for (int32_t i = 0; i < s; ++i) {
                if (Walkable(cx, cy)) return std::array<int32_t, 2>{cx, cy};
                cy += dir[side];
                cx += dir[side + 4];
            }
    }
    return std::nullopt;
}
