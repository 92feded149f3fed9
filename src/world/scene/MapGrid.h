#pragma once
// A node of a walking path: grid cell coordinates while a search runs, server units
// (cell x 25) in the paths handed out and in the paths the server sends.
#include <cstdint>

class MapGrid {
public:
    int32_t X = 0;
    int32_t Y = 0;
    // Search costs; the open list orders by f, then by h.
    int32_t f = 0;
    int32_t g = 0;
    int32_t h = 0;
    MapGrid* fatherNode = nullptr;
    bool isCorner = false;
    uint32_t tile_idx = 0;
};
