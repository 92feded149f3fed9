/*
 * Finds the map data file of a block, inflates it and installs it as the walk grid. LoadMapConfig0
 * reads the bytes, LoaadMapData unpacks and applies them, and only then is the block id
 * remembered. NeedLoadMapData compares against that id, and ReleaseBlockConfigID clears it to
 * force another read.
 */
#include "world/scene/SvrMapConfig.h"

#include <string>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/physics/Physics.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"

namespace {

// Both folders use this same layout, so block 12 is assetbundles_android/svrconfig/12.dat under
// either of them.
std::filesystem::path Relative(int32_t blockConfigID) {
    return std::filesystem::path("assetbundles_android") / "svrconfig" / (std::to_string(blockConfigID) + ".dat");
}

}  // namespace

// The object is built on the first call and lives until the program ends, so its address may be
// kept, as InstallSceneLinks does.
SvrMapConfig& SvrMapConfig::Instance() {
    CORV_HOTFIX_HOOK(SvrMapConfig&, "__SvrMapConfig__get_Instance_Object__Delegate", nullptr);
    static SvrMapConfig instance;
    return instance;
}

std::filesystem::path SvrMapConfig::DataFilePath(int32_t blockConfigID) {
    CORV_HOTFIX_HOOK(std::filesystem::path, "__SvrMapConfig__DataFilePath_Int32_Object__Delegate", nullptr,
                     blockConfigID);
    return engine::paths::DataFolder() / Relative(blockConfigID);
}

std::filesystem::path SvrMapConfig::PackageFilePath(int32_t blockConfigID) {
    CORV_HOTFIX_HOOK(std::filesystem::path, "__SvrMapConfig__PackageFilePath_Int32_Object__Delegate", nullptr,
                     blockConfigID);
    return engine::paths::PackageFolder() / Relative(blockConfigID);
}

// With block 12 loaded, another map of block 12 needs no read and one of block 13 does.
bool SvrMapConfig::NeedLoadMapData(int32_t blockConfigID) const {
    CORV_HOTFIX_HOOK(bool, "__SvrMapConfig__NeedLoadMapData_Int32_Boolean__Delegate", this, blockConfigID);
    return blockConfigID != LastblockConfigID;
}

// Only the remembered id goes; the grid itself stays in use until another one is applied.
void SvrMapConfig::ReleaseBlockConfigID() {
    CORV_HOTFIX_HOOK(void, "__SvrMapConfig__ReleaseBlockConfigID_Void__Delegate", this);
    LastblockConfigID = 0;
}

engine::Routine SvrMapConfig::LoadMapConfig0(int32_t blockConfigID) {
    CORV_HOTFIX_HOOK(engine::Routine, "__SvrMapConfig__LoadMapConfig0_Int32_IEnumerator__Delegate", this,
                     blockConfigID);
    return LoadMapConfig0Steps(blockConfigID);
}

engine::Routine SvrMapConfig::LoadMapConfig0Steps(int32_t blockConfigID) {
    std::vector<uint8_t> bytes;
    const auto local = DataFilePath(blockConfigID);
    // A data-folder file that exists but cannot be read yields no value either, so it falls back
    // to the package just like a missing one.
    if (auto data = engine::files::Exists(local) ? engine::files::ReadAllBytes(local) : std::nullopt) {
        bytes = std::move(*data);
    } else {
        // The path is made absolute and given forward slashes because it becomes part of a file
        // URL.
        auto req = engine::WebRequest::Get("file://" + std::filesystem::absolute(PackageFilePath(blockConfigID)).generic_string());
        req->Send();
        co_await req;
        if (!req->isDone()) co_await engine::NextFrame{};
        // Ending here leaves LastblockConfigID and the grid untouched.
        if (!req->error().empty()) {
            engine::LogError(req->error());
            req->Dispose();
            co_return;
        }
        // The bytes are taken before Dispose, which ends the use of the request.
        bytes = req->bytes();
        req->Dispose();
    }
    // The block id is kept only for data that was taken: after a refused file the next map of
    // the same block tries again rather than standing for good on the grid before it.
    if (LoaadMapData(bytes)) {
        LastblockConfigID = blockConfigID;
        engine::LogDebug("Load  BlockID" + std::to_string(blockConfigID));
    } else {
        engine::LogErrorF("map data of block {} refused; the previous grid stays", blockConfigID);
    }
    co_await engine::NextFrame{};
}

bool SvrMapConfig::CopyStream(std::span<const uint8_t> input, std::vector<uint8_t>& output) {
    CORV_HOTFIX_HOOK(bool, "__SvrMapConfig__CopyStream_Byte_arr__Byte_arr__Boolean__Delegate", nullptr, input, output);
    // The copy goes through the inflater and stops at a grid of the largest size.
    std::string error;
    // The size limit keeps a small damaged file from inflating into an arbitrarily large buffer.
    if (mapfile::Inflate(input, mapfile::kMaxInflatedBytes, output, error)) return true;
    engine::LogError("map data: " + error);
    return false;
}

bool SvrMapConfig::LoaadMapData(std::span<const uint8_t> data) {
    CORV_HOTFIX_HOOK(bool, "__SvrMapConfig__LoaadMapData_Byte_arr__Boolean__Delegate", this, data);
    if (data.empty()) {
        engine::LogError("Can not Load MapConfig!");
        return false;
    }
    std::string error;
    const auto packed = mapfile::PackedBlock(data, error);
    std::vector<uint8_t> block;
    std::optional<mapfile::Grid> grid;
    // Each stage runs only if the one before it succeeded. CopyStream logs its own detail, so a
    // failure there gets a general text here for the refusal below.
    if (packed && CopyStream(*packed, block)) grid = mapfile::FromBlock(block, error);
    else if (packed) error = "the compressed block does not inflate";
    // Nothing shared has been changed up to this point, which is what lets a refused file leave
    // the previous grid and map size in place.
    if (!grid) {
        engine::LogError("map data refused: " + error);
        return false;
    }
    // The map size is stored only if a manager exists; the grid is installed either way.
    if (MapManager* maps = MapManager::Instance()) {
        maps->MapWidth = grid->width;
        maps->MapHeight = grid->height;
    }
    Astar::Init(*grid);
    // The walkers' broad-phase cells over the whole map now, not on the frames they first enter.
    engine::Physics::ReserveArea(0, 0, float(grid->width) / Astar::Scale, float(grid->height) / Astar::Scale);
    return true;
}
