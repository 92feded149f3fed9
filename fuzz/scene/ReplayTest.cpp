#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "world/scene/MapFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes File(int32_t w, int32_t h, uint8_t fill) {
    mapfile::Grid g;
    g.width = w;
    g.height = h;
    g.cols = mapfile::CellsFor(w);
    g.rows = mapfile::CellsFor(h);
    g.cells.assign(size_t(g.cols) * size_t(g.rows), fill);
    for (size_t i = 0; i < g.cells.size(); i += 7) g.cells[i] = uint8_t(i % 8);
    return mapfile::Encode(g);
}

void Feed(const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); }

TEST(MapDataFuzz, ReplaysSeedsAndTheirMutations) {
    uint32_t state = 777;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::vector<Bytes> seeds = {File(1000, 990, 7), File(25, 25, 6), File(1, 4000, 5), File(3000, 26, 3)};
    int runs = 0;
    for (const Bytes& seed : seeds) {
        Feed(seed);
        for (size_t cut = 0; cut < seed.size(); cut += 1 + seed.size() / 30) {
            Feed(Bytes(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut)));
            ++runs;
        }
        for (int i = 0; i < 200; ++i) {
            Bytes m = seed;
            for (int flips = 1 + int(next() % 4); flips > 0; --flips) m[next() % m.size()] ^= uint8_t(1 + next() % 255);
            Feed(m);
            ++runs;
        }
    }
    if (const char* src = std::getenv("CORV_SOURCE_DIR")) {
        std::filesystem::path dir = std::filesystem::path(src) / "fuzz/scene/corpus";
        if (std::filesystem::is_directory(dir))
            for (auto& e : std::filesystem::directory_iterator(dir)) {
                std::ifstream in(e.path(), std::ios::binary);
                Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                Feed(bytes);
                ++runs;
            }
    }
    EXPECT_GT(runs, 500);
}

}  // namespace
