#pragma once
// The walk grid of the current map and the questions asked of it: walkable, fishing and
// swimming cells, and the walking paths between points. The grid is set from the map data
// file; one set of search structures, allocated once, serves every search (main thread only).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "world/scene/MapGrid.h"

#include "engine/math/Vector2.h"
#include "hotfix/Hook.h"

namespace mapfile {
struct Grid;
}

class Astar {
public:
    inline static float Scale = 25.0f;  // server units per world unit
    static constexpr int32_t Size = 25;  // server units per cell
    static constexpr int32_t BlockMask = 1;
    static constexpr int32_t FishMask = 2;
    static constexpr int32_t SwimMask = 4;

    inline static int32_t _width = 0;   // server units
    inline static int32_t _height = 0;  // server units
    inline static int32_t _col = 0;
    inline static int32_t _row = 0;
    // [row][column] cell flags.
    inline static std::vector<std::vector<uint8_t>> ListBlock;

    // Takes a checked grid (the map data reader refuses one that does not fit).
    static void Init(const mapfile::Grid& grid);
    static void Clear();

    // Cell flags at column c, row r; -1 outside the grid.
    static int32_t CellAt(int32_t c, int32_t r);
    // Outside the grid or not walkable at column (int)(x_ * scale_), row (int)(y_ * scale_).
    static bool IsBlock(float x_, float y_, float scale_);
    // Integer server units: inside the grid and the zone bit clear.
    static bool IsFish(int32_t x, int32_t y);
    static bool IsSwimArea(int32_t x, int32_t y);
    // World x, z of both points: Find gives a non-empty path. Tests may put their own answer
    // in reachableOverride.
    static bool IsReachable(engine::Vector2 start, engine::Vector2 end);
    inline static std::function<bool(engine::Vector2, engine::Vector2)> reachableOverride;

    using Path = std::vector<MapGrid>;
    // A path between two world points (x, z): server-unit cell corners from the first cell
    // after the start to the target cell, whose corner comes twice. Empty when start and
    // target are the same point; nothing when there is no way. A blocked target is moved to
    // the first walkable cell on the line back toward the start.
    static std::optional<Path> Find(float x, float y, float tx, float ty);
    // Find's path written into out (its room kept; left alone when there is no way), or only
    // searched when out is null: its length, -1 when there is no way.
    static ptrdiff_t FindInto(float x, float y, float tx, float ty, Path* out);
    // The first walkable cell on the line from the end cell toward the start cell (the start
    // cell itself is not tested).
    using WalkableEnd = std::optional<std::array<int32_t, 2>>;
    static std::optional<std::array<int32_t, 2>> GetWalkabelEnd(int32_t sx, int32_t sy, int32_t ex, int32_t ey);
    // The last free point walking from start toward end in steps of one world unit.
    static engine::Vector2 GetLastWalkEndOnLine(engine::Vector2 start, engine::Vector2 end);
    // The first walkable cell on the rings around a cell (up to 255 rings; not the cell itself).
    static std::optional<std::array<int32_t, 2>> GetRoundStartNode(int32_t x, int32_t y);
    static int32_t GetDirection(int32_t x, int32_t y, int32_t tx, int32_t ty);

    // Open list ranking: a ranks at or after b.
    static bool OpenGridsCompfunc(const MapGrid* a, const MapGrid* b) {
        CORV_HOTFIX_HOOK(bool, "__Astar__OpenGridsCompfunc_MapGrid_MapGrid_Boolean__Delegate", nullptr, a, b);
        return a->f > b->f || (a->f == b->f && a->h >= b->h);
    }
    static void PushPriorityQueue(std::vector<MapGrid*>& heap, MapGrid* node) {
        CORV_HOTFIX_HOOK(void, "__Astar__PushPriorityQueue_List_MapGrid_Void__Delegate", nullptr, heap, node);
        PushHeap(heap, node);
    }
    static void PushHeap(std::vector<MapGrid*>& heap, MapGrid* node);
    static MapGrid* PopPriorityQueue(std::vector<MapGrid*>& heap);

    // Ring walk sides: y steps, then x steps.
    static constexpr int32_t dir[8] = {-1, 0, 1, 0, 0, -1, 0, 1};

    // Search statistics of the last Find (for benches and tests): the cells it generated.
    inline static int32_t lastNodes = 0;

private:
    // Cell of a world coordinate; clamps what no grid can hold.
    static int32_t WorldCell(float v);
    static bool Walkable(int32_t c, int32_t r) {
        CORV_HOTFIX_HOOK(bool, "__Astar__Walkable_Int32_Int32_Boolean__Delegate", nullptr, c, r);
        const int32_t v = CellAt(c, r);
        return v >= 0 && (v & BlockMask) != 0;
    }
    // Whether a search from the start cell can generate the walkable target cell: the target's
    // region (walkable cells joined through their eight neighbours) is the start's or touches it.
    // A target it cannot reach would make the search fill every cell it can before giving up.
    static bool CanReach(int32_t sx, int32_t sy, int32_t a, int32_t b);
    static void Label();
    inline static std::vector<int32_t> _regions;  // by row * columns + column; built with the grid
    static void ResetSearch();

    // The search works on the grid inside a blocked border one cell wide (so that no step of a
    // cell on the grid needs a bounds test), one record per cell indexed by its place in that
    // padded grid (row + 1) * (columns + 2) + column + 1, which no two cells share.
    struct Cell {
        // kUnreached; else the step that reached the cell in the top four bits (its offset
        // index (dr + 1) * 3 + (dc + 1), kNoStep for the start; the parent is the cell that
        // step came from) and below them its slot in the open list's slot table while it is
        // open, 0 once closed. Blocked and border cells are 0 throughout. Eight bytes a cell,
        // so that the neighbours of a node share few cache lines.
        uint32_t state;
        int32_t g;  // kClosedCost once closed
    };
    static constexpr int kStepShift = 28;
    static constexpr uint32_t kSlotMask = (1u << kStepShift) - 1;
    static uint32_t StepOf(uint32_t state) {
        CORV_HOTFIX_HOOK(uint32_t, "__Astar__StepOf_UInt32_UInt32__Delegate", nullptr, state);
        return state >> kStepShift;
    }
    inline static int32_t _padCols = 0;
    inline static std::vector<Cell> _cells;         // the padded grid
    // Cells the last search reached (the first _touchedCount entries), reset by the next.
    inline static std::vector<uint32_t> _touched;
    inline static size_t _touchedCount = 0;
    // The open list: the heap of PushHeap / PopPriorityQueue (from index 1; index 0 is scratch),
    // holding each node's ranking values beside its cell so that sifting reads no cell record.
    // An open cell holds a slot (a small number, reused once its node leaves the list) whose
    // entry in _slotPlace follows the node's place in the heap: sifting writes that short
    // table, not cell records spread over the whole grid. The four lists are plain buffers of
    // one common length (at least 5000, doubled when a search needs more); a search keeps
    // their fill counts in locals, so that no push or pop goes through a list's size in memory.
    struct OpenEntry {
        uint64_t rank;  // f in the high half, h in the low half (both never negative)
        uint32_t slot;
        uint32_t at;  // the cell in the padded grid: row << 16 | column (at most 4,096 cells a side)
    };
    static uint64_t RankOf(int32_t f, int32_t h) {
        CORV_HOTFIX_HOOK(uint64_t, "__Astar__RankOf_Int32_Int32_UInt64__Delegate", nullptr, f, h);
        return (uint64_t(uint32_t(f)) << 32) | uint32_t(h);
    }
    // The open list of n - 1 entries at heap[1..n-1]; both change n.
    static void OpenPush(OpenEntry* heap, uint32_t* place, size_t& n, OpenEntry e);
    static OpenEntry OpenPop(OpenEntry* heap, uint32_t* place, size_t& n);
    inline static std::vector<OpenEntry> _openGrids;
    inline static std::vector<uint32_t> _slotPlace;  // by slot: the node's place in the heap
    inline static std::vector<uint32_t> _freeSlots;
    static void GrowSearchLists(size_t room);
    // The most entries the lists are given with a grid (7 MB); a search on a larger grid
    // doubles them when it needs more.
    static constexpr size_t kPresizedSearchRoom = size_t(1) << 18;
    static constexpr uint32_t kClosed = 0;
    static constexpr uint32_t kUnreached = 0xFFFFFFFFu;
    static constexpr uint32_t kNoStep = 9;
    static constexpr int32_t kClosedCost = INT32_MIN;  // the cost a closed cell keeps
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // The last search's start cell and its record before (the start closes whatever it was).
    inline static uint32_t _searchStart = kNone;
    inline static Cell _searchStartCell{};
};
