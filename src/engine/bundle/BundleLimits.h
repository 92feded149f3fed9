#pragma once
// Caps on what a bundle file may hold, so a hostile or broken file (a zip bomb, a huge
// index) is refused before it costs memory. Main thread only.
#include <cstddef>
#include <cstdint>

namespace engine::bundle {

struct Limits {
    uint64_t maxFileBytes = 512ull << 20;    // the bundle file itself
    uint64_t maxEntries = 20000;             // entries of the archive
    uint64_t maxEntryBytes = 128ull << 20;   // one entry, uncompressed
    uint64_t maxTotalBytes = 1024ull << 20;  // all entries, uncompressed
    uint64_t maxIndexBytes = 8ull << 20;     // the bundle's index entry
};

const Limits& GetLimits();
void SetLimits(const Limits& limits);

}  // namespace engine::bundle
