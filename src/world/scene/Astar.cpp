#include "world/scene/Astar.h"

#include <algorithm>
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
    for (int32_t r = 0; r < _row; ++r) {
        const auto* start = grid.cells.data() + size_t(r) * size_t(_col);
        ListBlock[size_t(r)].assign(start, start + _col);
    }
}

void Astar::Clear() {
    _width = _height = _col = _row = 0;
    ListBlock.clear();
    _openGrids.clear();
    _cellState.clear();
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

MapGrid* Astar::NewNode() {
    const uint32_t i = _poolUsed++;
    if (i / kPoolBlock >= _pool.size()) _pool.push_back(std::make_unique<MapGrid[]>(kPoolBlock));
    MapGrid* n = &_pool[i / kPoolBlock][i % kPoolBlock];
    *n = MapGrid{};
    return n;
}

void Astar::ResetSearch() {
    _openGrids.clear();
    if (_openGrids.capacity() < 5000) _openGrids.reserve(5000);
    const size_t cells = size_t(_col) * size_t(_row);
    if (_cellState.size() != cells) {
        _cellState.assign(cells, 0);
        _touched.clear();
    } else {
        for (uint32_t k : _touched) _cellState[k] = 0;
        _touched.clear();
    }
    if (_touched.capacity() < 5000) _touched.reserve(5000);
    _poolUsed = 0;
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
    if (sx == a && sy == b) {
        if (x == tx && y == ty) return Path{};
        MapGrid p;
        p.X = static_cast<int32_t>(tx * Scale);
        p.Y = static_cast<int32_t>(ty * Scale);
        return Path{p, p};
    }
    const auto key = [](int32_t c, int32_t r) { return uint32_t(r) * uint32_t(_col) + uint32_t(c); };
    const auto mark = [](uint32_t k, uint32_t v) {
        if (_cellState[k] == 0) _touched.push_back(k);
        _cellState[k] |= v;
    };
    MapGrid* start = NewNode();
    start->X = sx;
    start->Y = sy;
    // A start outside the grid has no key; none of its cells can lead back to it.
    const bool startOnGrid = sx >= 0 && sy >= 0 && sx < _col && sy < _row;
    if (startOnGrid) start->tile_idx = key(sx, sy);
    PushPriorityQueue(_openGrids, start);
    MapGrid* found = nullptr;
    while (!_openGrids.empty() && !found) {
        MapGrid* node = PopPriorityQueue(_openGrids);
        if (node != start || startOnGrid) mark(node->tile_idx, kClosed);
        const int32_t fromDir = node->fatherNode
                                    ? GetDirection(node->fatherNode->X, node->fatherNode->Y, node->X, node->Y)
                                    : 0;
        for (int32_t r = node->Y - 1; r <= node->Y + 1 && !found; ++r) {
            if (r < 0 || r >= _row) continue;
            for (int32_t c = node->X - 1; c <= node->X + 1; ++c) {
                if (c < 0 || c >= _col) continue;
                const uint32_t k = key(c, r);
                const uint32_t state = _cellState[k];
                if (state & kClosed) continue;
                if ((ListBlock[size_t(r)][size_t(c)] & BlockMask) == 0) {
                    mark(k, kClosed);
                    continue;
                }
                const bool corner = c != node->X && r != node->Y;
                int32_t g = node->g + (corner ? 14 : 10);
                if (node->fatherNode && fromDir != GetDirection(node->X, node->Y, c, r)) g += 10;
                const int32_t h = 10 * (std::abs(r - b) + std::abs(c - a));
                const int32_t f = g + h;
                if (state != 0) {
                    const uint32_t idx = state - 1;
                    MapGrid* open = &_pool[idx / kPoolBlock][idx % kPoolBlock];
                    if (f < open->f) {
                        open->f = f;
                        open->g = g;
                        open->h = h;
                        open->fatherNode = node;
                        open->isCorner = corner;
                        open->tile_idx = k;
                    }
                    continue;
                }
                const uint32_t idx = _poolUsed;
                MapGrid* n = NewNode();
                n->X = c;
                n->Y = r;
                n->f = f;
                n->g = g;
                n->h = h;
                n->fatherNode = node;
                n->isCorner = corner;
                n->tile_idx = k;
                mark(k, idx + 1);
                PushPriorityQueue(_openGrids, n);
                if (c == a && r == b) {
                    found = n;
                    break;
                }
            }
        }
    }
    lastNodes = static_cast<int32_t>(_poolUsed);
    if (!found) return std::nullopt;
    Path path;
    MapGrid end;
    end.X = a * Size;
    end.Y = b * Size;
    path.push_back(end);
    for (const MapGrid* n = found; n; n = n->fatherNode) {
        MapGrid p;
        p.X = n->X * Size;
        p.Y = n->Y * Size;
        p.isCorner = n->isCorner;
        path.push_back(p);
    }
    if (path.size() >= 2) path.pop_back();
    std::reverse(path.begin(), path.end());
    return path;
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
