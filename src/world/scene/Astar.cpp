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
    CORV_HOTFIX_HOOK(void, "__Astar__Init_Grid_Void__Delegate", nullptr, grid);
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
    // The search's padded grid: blocked border and blocked cells are closed from the start.
    _padCols = _col + 2;
    _cells.assign(size_t(_padCols) * size_t(_row + 2), Cell{kClosed, kClosedCost});
    for (int32_t r = 0; r < _row; ++r) {
        const auto* start = grid.cells.data() + size_t(r) * size_t(_col);
        ListBlock[size_t(r)].assign(start, start + _col);
        Cell* row = _cells.data() + size_t(r + 1) * size_t(_padCols) + 1;
        for (int32_t c = 0; c < _col; ++c)
            if (start[c] & BlockMask) row[c].state = kUnreached;
    }
    // The regions are labelled with the grid (the map's loading), not by the first search.
    Label();
    // So are the search lists: a search reaches each walkable cell once at most (eight entries
    // of margin), so on all but the largest grids no search grows them.
    size_t walkable = 0;
    for (uint8_t v : grid.cells) walkable += (v & BlockMask) != 0;
    const size_t room = std::min<size_t>(walkable + 16, kPresizedSearchRoom);
    if (_openGrids.size() < room) GrowSearchLists(room);
}

void Astar::Clear() {
    CORV_HOTFIX_HOOK(void, "__Astar__Clear_Void__Delegate", nullptr);
    _width = _height = _col = _row = 0;
    ListBlock.clear();
    _regions.clear();
    _padCols = 0;
    _cells.clear();
    _touchedCount = 0;
    _searchStart = kNone;
}

int32_t Astar::CellAt(int32_t c, int32_t r) {
    CORV_HOTFIX_HOOK(int32_t, "__Astar__CellAt_Int32_Int32_Int32__Delegate", nullptr, c, r);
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
    return FindInto(start.x, start.y, end.x, end.y, nullptr) > 0;
}

int32_t Astar::WorldCell(float v) {
    CORV_HOTFIX_HOOK(int32_t, "__Astar__WorldCell_Single_Int32__Delegate", nullptr, v);
    const float c = v * Scale / float(Size);
    // Truncated toward zero like any cell; only values far outside any grid (or not a number)
    // are held at a bound that keeps the neighbours' arithmetic in range.
    if (!(c > -float(1 << 20))) return -(1 << 20);
    if (c > float(1 << 20)) return 1 << 20;
    return static_cast<int32_t>(c);
}

int32_t Astar::GetDirection(int32_t x, int32_t y, int32_t tx, int32_t ty) {
    CORV_HOTFIX_HOOK(int32_t, "__Astar__GetDirection_Int32_Int32_Int32_Int32_Int32__Delegate", nullptr, x, y, tx, ty);
    if (y == ty) return tx > x ? 1 : 4;
    if (x == tx) return ty > y ? 2 : 8;
    if (tx > x) return ty > y ? 16 : 128;
    return ty > y ? 32 : 64;
}

void Astar::PushHeap(std::vector<MapGrid*>& heap, MapGrid* node) {
    CORV_HOTFIX_HOOK(void, "__Astar__PushHeap_List_MapGrid_Void__Delegate", nullptr, heap, node);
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
    CORV_HOTFIX_HOOK(MapGrid*, "__Astar__PopPriorityQueue_List_MapGrid__Delegate", nullptr, heap);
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

// The open list is kept from index 1 (children of i at 2i and 2i + 1: the same tree as a heap
// rooted at 0); index 0 is a scratch entry that slot 0 (held by every closed cell) points at.
__attribute__((always_inline)) inline void Astar::OpenPush(OpenEntry* heap, uint32_t* place, size_t& n, OpenEntry e) {
    CORV_HOTFIX_HOOK(void,
                     "__Astar__OpenPush_Object_UInt32_Int32_Object_Object__Delegate", nullptr, heap, place, n, e);
    size_t i = n++;
    // Rises past every ancestor that ranks at or after it (equal f and h included).
    while (i > 1) {
        const size_t parent = i / 2;
        const OpenEntry p = heap[parent];
        if (p.rank < e.rank) break;
        heap[i] = p;
        place[p.slot] = uint32_t(i);
        i = parent;
    }
    heap[i] = e;
    place[e.slot] = uint32_t(i);
}

__attribute__((always_inline)) inline Astar::OpenEntry Astar::OpenPop(OpenEntry* heap, uint32_t* place, size_t& n) {
    CORV_HOTFIX_HOOK(Astar::OpenEntry,
                     "__Astar__OpenPop_Object_UInt32_Int32_Object__Delegate", nullptr, heap, place, n);
    const OpenEntry top = heap[1];
    const OpenEntry last = heap[--n];
    const size_t end = n;  // one past the last entry
    if (end == 1) return top;
    // The hole left by the root sinks to the bottom along the better children (the left one
    // unless the right one ranks before it)...
    const auto moveUp = [&](size_t from, size_t to) __attribute__((always_inline)) {
        const OpenEntry c = heap[from];
        heap[to] = c;
        place[c.slot] = uint32_t(to);
    };
    size_t hole = 1;
    // Two levels a step while all four grandchildren exist: their ranks load with the
    // children's, so one wait for memory serves both choices.
    while (4 * hole + 3 < end) {
        const OpenEntry* kids = heap + 2 * hole;
        const OpenEntry* grand = heap + 4 * hole;
        const uint64_t l = kids[0].rank, r = kids[1].rank;
        const uint64_t g0 = grand[0].rank, g1 = grand[1].rank, g2 = grand[2].rank, g3 = grand[3].rank;
        const bool right = r < l;
        const size_t child = 2 * hole + size_t(right);
        const bool gright = (right ? g3 : g1) < (right ? g2 : g0);
        const size_t grandchild = 2 * child + size_t(gright);
        moveUp(child, hole);
        moveUp(grandchild, child);
        hole = grandchild;
    }
    for (size_t l = 2 * hole; l < end; l = 2 * hole) {
        const size_t child = l + size_t(l + 1 < end && heap[l + 1].rank < heap[l].rank);
        moveUp(child, hole);
        hole = child;
    }
    // ...and the last node fills it, rising as in a push.
    while (hole > 1) {
        const size_t parent = hole / 2;
        if (heap[parent].rank < last.rank) break;
        moveUp(parent, hole);
        hole = parent;
    }
    heap[hole] = last;
    place[last.slot] = uint32_t(hole);
    return top;
}

void Astar::GrowSearchLists(size_t room) {
    CORV_HOTFIX_HOOK(void, "__Astar__GrowSearchLists_Int32_Void__Delegate", nullptr, room);
    for (auto* v : {&_slotPlace, &_freeSlots, &_touched}) v->resize(room);
    _openGrids.resize(room);
}

void Astar::ResetSearch() {
    CORV_HOTFIX_HOOK(void, "__Astar__ResetSearch_Void__Delegate", nullptr);
    // Every list keeps the room of the largest search so far (at least 5000 nodes).
    if (_openGrids.size() < 5000) GrowSearchLists(5000);
    Cell* cells = _cells.data();
    // Only walkable cells are ever reached.
    for (size_t i = 0; i < _touchedCount; ++i) cells[_touched[i]].state = kUnreached;
    _touchedCount = 0;
    if (_searchStart != kNone) cells[_searchStart] = _searchStartCell;
    _searchStart = kNone;
}

std::optional<Astar::Path> Astar::Find(float x, float y, float tx, float ty) {
    CORV_HOTFIX_HOOK(std::optional<Astar::Path>, "__Astar__Find_Single_Single_Single_Single_Path__Delegate", nullptr, x,
                     y, tx, ty);
    Path path;
    if (FindInto(x, y, tx, ty, &path) < 0) return std::nullopt;
    return path;
}

ptrdiff_t Astar::FindInto(float x, float y, float tx, float ty, Path* out) {
    CORV_HOTFIX_HOOK(ptrdiff_t, "__Astar__FindInto_Single_Single_Single_Single_List_Object__Delegate", nullptr, x, y,
                     tx, ty, out);
    int32_t a = WorldCell(tx), b = WorldCell(ty);
    const int32_t sx = WorldCell(x), sy = WorldCell(y);
    if (IsBlock(float(a), float(b), 1.0f)) {
        const auto end = GetWalkabelEnd(sx, sy, a, b);
        if (!end) return -1;
        a = (*end)[0];
        b = (*end)[1];
    }
    ResetSearch();
    lastNodes = 0;
    if (sx == a && sy == b) {
        if (x == tx && y == ty) {
            if (out) out->clear();
            return 0;
        }
        MapGrid p;
        p.X = static_cast<int32_t>(tx * Scale);
        p.Y = static_cast<int32_t>(ty * Scale);
        if (out) out->assign(2, p);
        return 2;
    }
    // A target the search cannot reach would make it fill every cell it can: the regions
    // answer. A start it can reach from lies on the grid or its border.
    if (!CanReach(sx, sy, a, b)) return -1;

    const int32_t w = _padCols;
    Cell* cells = _cells.data();
    // Neighbour offsets in the order of the search: rows above, same, below; columns left to
    // right within each row.
    const int32_t offset[9] = {-w - 1, -w, -w + 1, -1, 0, 1, w - 1, w, w + 1};
    const uint32_t startKey = uint32_t((sy + 1) * w + (sx + 1));
    const uint32_t targetKey = uint32_t((b + 1) * w + (a + 1));
    // The start is opened and popped at once (it is the only node): its cell closes, even a
    // blocked or border one, until the next search puts it back.
    _searchStart = startKey;
    _searchStartCell = cells[startKey];
    cells[startKey] = Cell{kNoStep << kStepShift, kClosedCost};

    // The open list, its slots, the free slots and the reached cells, filled from locals.
    OpenEntry* heap = _openGrids.data();
    uint32_t* place = _slotPlace.data();
    uint32_t* freeSlots = _freeSlots.data();
    uint32_t* touched = _touched.data();
    size_t room = _openGrids.size();
    size_t open = 1, freeCount = 0, slots = 1, reached = 0;  // open: one past the heap's last entry
    place[0] = 0;  // slot 0 stays at the scratch entry
    // One expansion adds at most eight entries to each list.
    const auto makeRoom = [&] {
        if (open + 8 <= room && slots + 8 <= room && reached + 8 <= room) [[likely]]
            return;
        room *= 2;
        GrowSearchLists(room);
        heap = _openGrids.data();
        place = _slotPlace.data();
        freeSlots = _freeSlots.data();
        touched = _touched.data();
    };

    // One neighbour of an expanded node at step idx, with cost g and estimate h: opened when
    // not reached yet (true when it is the target), else improved when the cost is lower.
    // Closed cells keep the lowest cost there is, so that open and closed neighbours share one
    // comparison (closed ones never pass it).
    const auto visit = [&](uint32_t k, uint32_t idx, int32_t g, int32_t col, int32_t row)
                           __attribute__((always_inline)) {
        Cell& cell = cells[k];
        const uint32_t st = cell.state;
        if (st != kUnreached) {
            // Open already: a lower cost takes the new values; its place in the open list
            // stays. Same h, so a lower f is a lower g.
            if (g < cell.g) [[unlikely]] {
                const int32_t h = 10 * (std::abs(row - b) + std::abs(col - a));
                heap[place[st & kSlotMask]].rank = RankOf(g + h, h);
                cell.g = g;
                cell.state = idx << kStepShift | (st & kSlotMask);
            }
            return false;
        }
        const int32_t h = 10 * (std::abs(row - b) + std::abs(col - a));
        const uint32_t slot = freeCount != 0 ? freeSlots[--freeCount] : uint32_t(slots++);
        cell.state = idx << kStepShift | slot;
        cell.g = g;
        touched[reached++] = k;
        OpenPush(heap, place, open, {RankOf(g + h, h), slot, uint32_t(row + 1) << 16 | uint32_t(col + 1)});
        return k == targetKey;
    };
    static constexpr int32_t kStepCost[9] = {14, 10, 14, 10, 0, 10, 14, 10, 14};
    // The start: no parent, so no turn; it may lie on the border, whose outer side is off the grid.
    bool found = false;
    for (int32_t dr = -1; dr <= 1 && !found; ++dr)
        for (int32_t dc = -1; dc <= 1 && !found; ++dc) {
            const int32_t r = sy + dr, c = sx + dc;
            if ((dr == 0 && dc == 0) || r < 0 || r >= _row || c < 0 || c >= _col) continue;
            const uint32_t idx = uint32_t((dr + 1) * 3 + dc + 1);
            found = visit(startKey + uint32_t(offset[idx]), idx, kStepCost[idx], c, r);
        }
    while (!found && open > 1) {
        makeRoom();
        const OpenEntry top = OpenPop(heap, place, open);
        freeSlots[freeCount++] = top.slot;
        const uint32_t at = top.at;
        const uint32_t k = (at >> 16) * uint32_t(w) + (at & 0xFFFFu);
        if (open > 1) {
            // The node most likely expanded next: its neighbours' records load meanwhile.
            const uint32_t next = heap[1].at;
            const Cell* around = cells + ((next >> 16) * uint32_t(w) + (next & 0xFFFFu));
            __builtin_prefetch(around - w - 1);
            __builtin_prefetch(around - 1);
            __builtin_prefetch(around + w - 1);
        }
        Cell& node = cells[k];
        const int32_t ng = node.g;
        const uint32_t from = StepOf(node.state);
        node.state = from << kStepShift;
        node.g = kClosedCost;
        const int32_t nx = int32_t(at & 0xFFFFu) - 1, ny = int32_t(at >> 16) - 1;
        // A step in another direction than the one that reached the node costs 10 more.
        const auto g = [&](uint32_t idx) __attribute__((always_inline)) {
            return ng + kStepCost[idx] + (idx != from ? 10 : 0);
        };
        found = visit(k + uint32_t(offset[0]), 0, g(0), nx - 1, ny - 1) ||
                visit(k + uint32_t(offset[1]), 1, g(1), nx, ny - 1) ||
                visit(k + uint32_t(offset[2]), 2, g(2), nx + 1, ny - 1) ||
                visit(k + uint32_t(offset[3]), 3, g(3), nx - 1, ny) ||
                visit(k + uint32_t(offset[5]), 5, g(5), nx + 1, ny) ||
                visit(k + uint32_t(offset[6]), 6, g(6), nx - 1, ny + 1) ||
                visit(k + uint32_t(offset[7]), 7, g(7), nx, ny + 1) ||
                visit(k + uint32_t(offset[8]), 8, g(8), nx + 1, ny + 1);
    }
    _touchedCount = reached;
    const int32_t made = int32_t(reached) + 1;
    lastNodes = made;
    if (!found) return -1;
    // From the first cell after the start to the target, then the target's corner again.
    size_t steps = 0;
    for (uint32_t k = targetKey; StepOf(cells[k].state) != kNoStep; k -= uint32_t(offset[StepOf(cells[k].state)]))
        ++steps;
    if (!out) return ptrdiff_t(steps + 1);
    Path& path = *out;
    path.assign(steps + 1, MapGrid{});
    path[steps].X = a * Size;
    path[steps].Y = b * Size;
    // The cell's column and row follow each step back (no division by the row length).
    int32_t col = a, row = b;
    size_t i = steps;
    for (uint32_t k = targetKey; StepOf(cells[k].state) != kNoStep; k -= uint32_t(offset[StepOf(cells[k].state)])) {
        MapGrid& p = path[--i];
        p.X = col * Size;
        p.Y = row * Size;
        const uint32_t step = StepOf(cells[k].state);
        p.isCorner = step == 0 || step == 2 || step == 6 || step == 8;
        col -= int32_t(step % 3) - 1;
        row -= int32_t(step / 3) - 1;
    }
    return ptrdiff_t(steps + 1);
}

void Astar::Label() {
    CORV_HOTFIX_HOOK(void, "__Astar__Label_Void__Delegate", nullptr);
    // One pass over the rows joins each walkable cell with its labelled neighbours above and
    // to the left (union-find of provisional labels); a second pass gives every cell its
    // region's root. 0 marks a blocked cell.
    const size_t cols = size_t(_col), rows = size_t(_row);
    _regions.assign(cols * rows, 0);
    if (cols == 0 || rows == 0 || ListBlock.size() != rows) return;
    // Provisional labels in a grid with an empty row above and an empty column on each side,
    // so that the four neighbours read need no bounds test.
    const size_t w = cols + 2;
    std::vector<int32_t> label(w * (rows + 1), 0);
    std::vector<int32_t> parent(1, 0);
    const auto find = [&](int32_t x) {
        while (parent[size_t(x)] != x) {
            parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
            x = parent[size_t(x)];
        }
        return x;
    };
    const auto join = [&](int32_t a, int32_t b) {
        a = find(a);
        b = find(b);
        if (a == b) return;
        if (a < b) std::swap(a, b);
        parent[size_t(a)] = b;
    };
    for (size_t r = 0; r < rows; ++r) {
        const uint8_t* flags = ListBlock[r].data();
        int32_t* cur = label.data() + (r + 1) * w + 1;
        const int32_t* up = cur - w;
        // A signed column: the cells left of column 0 are the padding, read at index -1.
        for (ptrdiff_t c = 0; c < ptrdiff_t(cols); ++c) {
            if ((flags[c] & BlockMask) == 0) continue;
            // A labelled cell straight above already shares a region with the cells beside it
            // (they were joined when they were labelled).
            if (up[c] != 0) {
                cur[c] = up[c];
                continue;
            }
            const int32_t left = cur[c - 1] != 0 ? cur[c - 1] : up[c - 1];
            if (left != 0) {
                cur[c] = left;
                if (up[c + 1] != 0) join(left, up[c + 1]);
            } else if (up[c + 1] != 0) {
                cur[c] = up[c + 1];
            } else {
                cur[c] = int32_t(parent.size());
                parent.push_back(cur[c]);
            }
        }
    }
    for (size_t r = 0; r < rows; ++r) {
        const int32_t* from = label.data() + (r + 1) * w + 1;
        int32_t* to = _regions.data() + r * cols;
        for (size_t c = 0; c < cols; ++c)
            if (from[c] != 0) to[c] = find(from[c]);
    }
}

bool Astar::CanReach(int32_t sx, int32_t sy, int32_t a, int32_t b) {
    CORV_HOTFIX_HOOK(bool, "__Astar__CanReach_Int32_Int32_Int32_Int32_Boolean__Delegate", nullptr, sx, sy, a, b);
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
    CORV_HOTFIX_HOOK(WalkableEnd, "__Astar__GetWalkabelEnd_Int32_Int32_Int32_Int32_Int32_arr___Delegate", nullptr, sx,
                     sy, ex, ey);
    const int32_t dx = sx - ex, dy = sy - ey;
    const int32_t n = std::max(std::abs(dx), std::abs(dy));
    for (int32_t i = 0; i < n; ++i) {
        // dx × i first, then ÷ n: the step fraction alone rounds, and can land a cell short.
        const auto cx = static_cast<int32_t>(float(ex) + float(dx) * float(i) / float(n));
        const auto cy = static_cast<int32_t>(float(ey) + float(dy) * float(i) / float(n));
        if (!IsBlock(float(cx), float(cy), 1.0f)) return std::array<int32_t, 2>{cx, cy};
    }
    return std::nullopt;
}

engine::Vector2 Astar::GetLastWalkEndOnLine(engine::Vector2 start, engine::Vector2 end) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Astar__GetLastWalkEndOnLine_Vector2_Vector2_Vector2__Delegate", nullptr, start,
                     end);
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
    using Result = std::optional<std::array<int32_t, 2>>;
    CORV_HOTFIX_HOOK(Result, "__Astar__GetRoundStartNode_Int32_Int32_List__Delegate", nullptr, x, y);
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
