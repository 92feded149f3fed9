// Fuzz target of the server map data reader. The first byte picks the form: even, the rest is
// a map data file as downloaded; odd, the rest is what the file's block inflates to, which this
// harness compresses and frames first, so the checks behind the compressed stream (sizes, the
// grid's length) see mutated content too. A refusal must be a clean "no grid" with a reason; a
// grid that reads must hold exactly its cells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include <zlib.h>

#include "world/scene/MapFileFormat.h"

namespace {

std::vector<uint8_t> Framed(std::span<const uint8_t> raw) {
    uLongf packedLen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> file(4 + packedLen);
    if (compress2(file.data() + 4, &packedLen, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    file.resize(4 + packedLen);
    for (int i = 0; i < 4; ++i) file[size_t(i)] = uint8_t(packedLen >> (24 - 8 * i));
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    std::vector<uint8_t> framed;
    if (data[0] & 1) {
        framed = Framed(rest);
        if (framed.empty()) return 0;
        rest = framed;
    }
    std::string error;
    auto grid = mapfile::Decode(rest, error);
    if (!grid) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (grid->cols != mapfile::CellsFor(grid->width) || grid->rows != mapfile::CellsFor(grid->height) ||
        grid->cols > mapfile::kMaxCellsPerSide || grid->rows > mapfile::kMaxCellsPerSide ||
        grid->cells.size() != size_t(grid->cols) * size_t(grid->rows))
        std::abort();
    return 0;
}
