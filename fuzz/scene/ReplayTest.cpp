/*
 * Replays encoded map files and raw blocks, some with impossible sizes, together with the saved
 * corpus.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../FuzzReplay.h"
#include "world/scene/MapFileFormat.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes File(int32_t w, int32_t h, uint8_t fill) {
    mapfile::Grid g;
    g.width = w;
    g.height = h;
    g.cols = mapfile::CellsFor(w);
    g.rows = mapfile::CellsFor(h);
    g.cells.assign(size_t(g.cols) * size_t(g.rows), fill);
    // Since 7 and 8 share no factor, these cells run through all eight values: 0, 7, 6, 5 and so
    // on.
    for (size_t i = 0; i < g.cells.size(); i += 7) g.cells[i] = uint8_t(i % 8);
    return mapfile::Encode(g);
}

// The harness's second form: an odd first byte, then the inflated block it compresses itself.
Bytes Block(int32_t w, int32_t h, size_t cells) {
    Bytes b = {1};
    // Width and height go in as four bytes each, highest byte first. The cell count is a separate
    // argument, so a seed can hold more or fewer cells than its sizes call for.
    for (int32_t v : {w, h})
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (24 - 8 * i)));
    b.resize(b.size() + cells, 1);
    return b;
}

TEST(MapDataFuzz, ReplaysSeedsAndTheirMutations) {
    const std::vector<Bytes> seeds = {File(1000, 990, 7), File(25, 25, 6), File(1, 4000, 5), File(3000, 26, 3),
                                      Block(50, 75, 6), Block(26, 1, 2), Block(-1, 25, 1), Block(0x7fffffff, 25, 4)};
    EXPECT_GT(fuzz::ReplayBytes(seeds, 30, 200, 777, "fuzz/scene/corpus"), 500);
}

}  // namespace
