#pragma once
// The walk grid of the current map and the questions asked of it: walkable, fishing and
// swimming cells, and the walking paths between points. The grid is set from the map data
// file; one set of search structures, allocated once, serves every search (main thread only).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "world/scene/MapGrid.h"

#include "engine/math/Vector2.h"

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
    // The first walkable cell on the line from the end cell toward the start cell (the start
    // cell itself is not tested).
    static std::optional<std::array<int32_t, 2>> GetWalkabelEnd(int32_t sx, int32_t sy, int32_t ex, int32_t ey);
    // The last free point walking from start toward end in steps of one world unit.
    static engine::Vector2 GetLastWalkEndOnLine(engine::Vector2 start, engine::Vector2 end);
    // The first walkable cell on the rings around a cell (up to 255 rings; not the cell itself).
    static std::optional<std::array<int32_t, 2>> GetRoundStartNode(int32_t x, int32_t y);
    static int32_t GetDirection(int32_t x, int32_t y, int32_t tx, int32_t ty);

    // Open list ranking: a ranks at or after b.
    static bool OpenGridsCompfunc(const MapGrid* a, const MapGrid* b) {
        return a->f > b->f || (a->f == b->f && a->h >= b->h);
    }
    static void PushPriorityQueue(std::vector<MapGrid*>& heap, MapGrid* node) { PushHeap(heap, node); }
    static void PushHeap(std::vector<MapGrid*>& heap, MapGrid* node);
    static MapGrid* PopPriorityQueue(std::vector<MapGrid*>& heap);

    // Ring walk sides: y steps, then x steps.
    static constexpr int32_t dir[8] = {-1, 0, 1, 0, 0, -1, 0, 1};

    // Search statistics of the last Find (for benches and tests).
    inline static int32_t lastNodes = 0;
    // The estimate also takes the landmark bound (below); off, the search ranks by the
    // Manhattan estimate alone (tests compare the two).
    inline static bool useLandmarks = true;

private:
    // Cell of a world coordinate; clamps what no grid can hold.
    static int32_t WorldCell(float v);
    static bool Walkable(int32_t c, int32_t r) {
        const int32_t v = CellAt(c, r);
        return v >= 0 && (v & BlockMask) != 0;
    }
    // Whether a search from the start cell can generate the walkable target cell: the target's
    // region (walkable cells joined through their eight neighbours) is the start's or touches it.
    static bool CanReach(int32_t sx, int32_t sy, int32_t a, int32_t b);
    static void Label();
    inline static std::vector<int32_t> _regions;  // by key; built on the first search of a grid
    inline static std::vector<uint8_t> _walk;     // by key: 1 walkable (the search's flat copy)
    static void ResetSearch();

    // Landmarks: a few far-apart walkable cells of the largest region with the walking cost
    // (10 a straight step, 14 a diagonal one, no turns) from each to every cell, built with a
    // grid that is not too large. |d(L, target) - d(L, cell)| never exceeds
    // the cost from the cell to the target; where it is above the Manhattan estimate the
    // search takes it (a quarter more) instead. On open ground the bound never is above the
    // Manhattan estimate, so the search is the same; behind walls it counts the way round,
    // so a detour no longer makes the search fill every cell in front of the wall.
    static constexpr int32_t kLandmarks = 4;
    static constexpr int32_t kActiveLandmarks = 3;  // used by one search
    static constexpr size_t kLandmarkCellLimit = size_t(1) << 20;  // 16 MB of costs at most
    static constexpr uint32_t kFar = 0xFFFFFFFFu;
    static constexpr uint32_t kUnbounded = 1u << 30;
    static void BuildLandmarks();
    // Walking costs from one cell of walk (the grid inside a blocked border) to every cell.
    static void Flood(uint32_t from, const std::vector<uint8_t>& walk, std::vector<uint32_t>& dist);
    inline static bool _landmarksBuilt = false;
    inline static int32_t _landmarkCount = 0;
    inline static std::vector<uint32_t> _landmarkCost;  // [key * kLandmarks + landmark]

    // The search keeps one node per cell (a cell is opened at most once), indexed by its key
    // (row * columns + column), in flat arrays so that it allocates nothing in the steady
    // state. _state is the hot one: 0 untouched, kClosed once expanded, else one more than
    // the cell's place in _openGrids; the cells a search touched are reset before the next.
    inline static std::vector<uint32_t> _state;
    // What a generated cell keeps, written and read together (one cache line, not three).
    struct NodeData {
        int32_t g;
        uint32_t father;  // key of the parent cell; kNoFather for the start
        // Never below the cell's landmark bound (unweighted): a step changes that bound by at
        // most the step's cost, so a child whose Manhattan estimate is above its parent's bound
        // plus the step needs no landmark lookup (its estimate is the Manhattan one).
        uint32_t landmarkAtMost;
        uint8_t dir;  // direction code of the step from the parent; 0 start
    };
    inline static std::vector<NodeData> _node;
    inline static std::vector<uint32_t> _touched;
    // The open list: the same heap as PushHeap / PopPriorityQueue, holding each node's ranking
    // values beside its key so that sifting reads no node.
    struct OpenEntry {
        uint64_t rank;  // f in the high half, h in the low half (both never negative)
        uint32_t key;
        int32_t f() const { return int32_t(rank >> 32); }
    };
    static uint64_t RankOf(int32_t f, int32_t h) { return (uint64_t(uint32_t(f)) << 32) | uint32_t(h); }
    // a ranks at or after b: a.f > b.f, or equal f and a.h >= b.h.
    static bool Ranks(const OpenEntry& a, const OpenEntry& b) { return a.rank >= b.rank; }
    static void OpenPush(OpenEntry e);
    static uint32_t OpenPop();
    inline static std::vector<OpenEntry> _openGrids;
    static constexpr uint32_t kClosed = 0xFFFFFFFFu;
    static constexpr uint32_t kNoFather = 0xFFFFFFFFu;
};
