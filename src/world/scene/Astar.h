#pragma once
// The walk grid of the current map and the questions asked of it: walkable, fishing and
// swimming cells, and whether a walking path joins two points. The grid is set from the
// map data file; the path search itself lives with the player's movement code.
#include <cstdint>
#include <functional>
#include <vector>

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
    // World x, z of both points: both cells walkable and joined by walkable cells (eight
    // neighbours). Tests may put their own answer in reachableOverride.
    static bool IsReachable(engine::Vector2 start, engine::Vector2 end);
    inline static std::function<bool(engine::Vector2, engine::Vector2)> reachableOverride;

private:
    static int32_t CellIndex(engine::Vector2 world);
    static void Label();
    inline static std::vector<int32_t> labels_;  // walkable regions, built on first question
};
