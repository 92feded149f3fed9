/*
 * Reads and writes the compressed grid image that holds a map's size and cell flags. Decode is a
 * chain: PackedBlock checks the length field and cuts out the zlib stream, Inflate unpacks it
 * under a byte limit, and FromBlock turns the bytes into a Grid. The first step that fails sets
 * error and ends the chain. Encode goes the other way and takes the grid as it is given. No state
 * is kept between calls.
 */
#include "world/scene/MapFileFormat.h"

#include <zlib.h>

#include <limits>

namespace mapfile {

namespace {

int32_t ReadBE32(const uint8_t* p) {
    // Each byte is widened to uint32_t before the shift, since a byte of 128 or more shifted left
    // by 24 does not fit a signed int. Bytes 00 00 01 F4 give 500.
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) |
                                uint32_t(p[3]));
}

void PutBE32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    out.push_back(uint8_t(u >> 24));
    out.push_back(uint8_t(u >> 16));
    out.push_back(uint8_t(u >> 8));
    out.push_back(uint8_t(u));
}

}  // namespace

bool Inflate(std::span<const uint8_t> in, size_t limit, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        error = "inflate could not start";
        return false;
    }
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof(chunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            error = zs.msg ? std::string("corrupt compressed block: ") + zs.msg : "corrupt compressed block";
            inflateEnd(&zs);
            return false;
        }
        const size_t got = sizeof(chunk) - zs.avail_out;
        // Tested before the append, so out never grows past limit, whatever size the stream would
        // reach.
        if (out.size() + got > limit) {
            error = "compressed block inflates past " + std::to_string(limit) + " bytes";
            inflateEnd(&zs);
            return false;
        }
        out.insert(out.end(), chunk, chunk + got);
        // No progress and no input left: the stream ends before its trailer.
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            error = "compressed block ends early";
            inflateEnd(&zs);
            return false;
        }
    }
    inflateEnd(&zs);
    return true;
}

std::optional<std::span<const uint8_t>> PackedBlock(std::span<const uint8_t> file, std::string& error) {
    if (file.size() < 4) {
        error = "map data shorter than its length field";
        return std::nullopt;
    }
    const int32_t n = ReadBE32(file.data());
    // The sign is tested first, so the cast cannot turn a negative length into a huge one. A
    // 10-byte file admits lengths 1 to 6; bytes after the block are ignored.
    if (n <= 0 || static_cast<size_t>(n) > file.size() - 4) {
        error = "block length " + std::to_string(n) + " does not fit the " + std::to_string(file.size()) +
                "-byte file";
        return std::nullopt;
    }
    // The span views the caller's buffer, which must outlive it.
    return file.subspan(4, static_cast<size_t>(n));
}

std::optional<Grid> Decode(std::span<const uint8_t> file, std::string& error) {
    const auto packed = PackedBlock(file, error);
    if (!packed) return std::nullopt;
    std::vector<uint8_t> block;
    if (!Inflate(*packed, kMaxInflatedBytes, block, error)) return std::nullopt;
    return FromBlock(block, error);
}

std::optional<Grid> FromBlock(std::span<const uint8_t> block, std::string& error) {
    if (block.size() < 8) {
        error = "inflated block shorter than the map size";
        return std::nullopt;
    }
    Grid g;
    g.width = ReadBE32(block.data());
    g.height = ReadBE32(block.data() + 4);
    const int32_t maxUnits = kMaxCellsPerSide * kCellSize;
    // The bound is 4096 * 25 = 102400 units, which keeps cols and rows at 4096 or less and the
    // product below within kMaxInflatedBytes.
    if (g.width <= 0 || g.height <= 0 || g.width > maxUnits || g.height > maxUnits) {
        error = "map size " + std::to_string(g.width) + " x " + std::to_string(g.height) + " out of range";
        return std::nullopt;
    }
    // Rounded up so that a partly covered cell counts: a width of 510 gives (510 + 24) / 25 = 21
    // columns.
    g.cols = CellsFor(g.width);
    g.rows = CellsFor(g.height);
    const size_t cells = size_t(g.cols) * size_t(g.rows);
    // Only a short grid is refused; surplus bytes after the last cell are dropped by the assign
    // below.
    if (block.size() - 8 < cells) {
        error = "grid of " + std::to_string(block.size() - 8) + " cells, " + std::to_string(cells) + " expected";
        return std::nullopt;
    }
    g.cells.assign(block.begin() + 8, block.begin() + 8 + static_cast<std::ptrdiff_t>(cells));
    return g;
}

std::vector<uint8_t> Encode(const Grid& grid) {
    std::vector<uint8_t> raw;
    raw.reserve(8 + grid.cells.size());
    PutBE32(raw, grid.width);
    PutBE32(raw, grid.height);
    raw.insert(raw.end(), grid.cells.begin(), grid.cells.end());
    uLongf packedLen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedLen);
    // packedLen goes in as the buffer's capacity and comes back as the bytes written, hence the
    // resize afterwards. A failure returns an empty image.
    if (compress2(packed.data(), &packedLen, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedLen);
    std::vector<uint8_t> file;
    file.reserve(4 + packed.size());
    PutBE32(file, static_cast<int32_t>(packed.size()));
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

}  // namespace mapfile
