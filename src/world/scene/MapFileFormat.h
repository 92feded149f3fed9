#pragma once
// The server map data file: int32 big-endian length N, then N bytes of one zlib stream that
// inflates to W and H (int32 big-endian, server units) and ceil(H/25) rows of ceil(W/25)
// cell bytes. The reader refuses what does not fit (a length past the file, a corrupt
// stream, a size not positive or wider than kMaxCellsPerSide, a grid shorter than its size)
// and never inflates more than a grid of the largest size. No game dependencies: the map
// tool and the fuzz target build it alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mapfile {

inline constexpr int32_t kCellSize = 25;  // server units per cell
inline constexpr int32_t kMaxCellsPerSide = 4096;
// The largest inflated block: the two sizes and a full grid of the largest size.
inline constexpr size_t kMaxInflatedBytes = 8 + size_t(kMaxCellsPerSide) * size_t(kMaxCellsPerSide);

// Cell flags: walkable when set; fishing and swimming zones when clear.
inline constexpr uint8_t kBlockMask = 1;
inline constexpr uint8_t kFishMask = 2;
inline constexpr uint8_t kSwimMask = 4;

inline int32_t CellsFor(int32_t units) { return (units + kCellSize - 1) / kCellSize; }

struct Grid {
    int32_t width = 0;   // server units
    int32_t height = 0;  // server units
    int32_t cols = 0;
    int32_t rows = 0;
    std::vector<uint8_t> cells;  // rows * cols, row by row
};

// The whole file image; nothing on failure (error says why).
std::optional<Grid> Decode(std::span<const uint8_t> file, std::string& error);
// The file's compressed block (its length field checked against the file).
std::optional<std::span<const uint8_t>> PackedBlock(std::span<const uint8_t> file, std::string& error);
// The grid of an inflated block.
std::optional<Grid> FromBlock(std::span<const uint8_t> block, std::string& error);
// Inflates one zlib stream into out, refusing more than limit bytes or a damaged stream.
bool Inflate(std::span<const uint8_t> in, size_t limit, std::vector<uint8_t>& out, std::string& error);
// The file image of a grid (its cells must be rows * cols long).
std::vector<uint8_t> Encode(const Grid& grid);

}  // namespace mapfile
