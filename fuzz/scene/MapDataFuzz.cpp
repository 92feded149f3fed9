// Fuzz target of the server map data reader: any bytes as a map data file. A refusal must
// be a clean "no grid" with a reason; a grid that reads must hold exactly its cells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "world/scene/MapFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto grid = mapfile::Decode(std::span<const uint8_t>(data, size), error);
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
