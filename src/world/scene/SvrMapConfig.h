#pragma once
// The map data file of a block config id ("svrconfig/<B>.dat"): read when a map change needs
// another block than the one loaded, inflated, and handed to the walk grid. A file that does
// not read leaves the previous grid, map size and LastblockConfigID as they were.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <vector>

#include "engine/object/Routine.h"

class SvrMapConfig {
public:
    // The one instance (the config manager's svrMapConfig).
    static SvrMapConfig& Instance();

    int32_t LastblockConfigID = 0;
    std::map<uint32_t, uint32_t> _npc_in_map_id;

    bool NeedLoadMapData(int32_t blockConfigID) const;
    // The next map change loads the file again.
    void ReleaseBlockConfigID();
    // Reads the file from the data folder, else from the package, and applies it.
    engine::Routine LoadMapConfig0(int32_t blockConfigID);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine LoadMapConfig0Steps(int32_t blockConfigID);
    // Inflates one file image and applies it; false (logged) when it is refused.
    bool LoaadMapData(std::span<const uint8_t> data);
    // The compressed block inflated into output; false (logged) for a damaged or oversized one.
    static bool CopyStream(std::span<const uint8_t> input, std::vector<uint8_t>& output);

    static std::filesystem::path DataFilePath(int32_t blockConfigID);
    static std::filesystem::path PackageFilePath(int32_t blockConfigID);
};
