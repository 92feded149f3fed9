/*
 * Recycles request handles and loaded-asset records through two function-local pools. A caller
 * polls a handle, reads its record, then gives back the record before the handle, since releasing
 * the handle only forgets the pointer. Destroying an instance and returning its record are
 * separate steps.
 */
#include "resources/bundles/ABLoadInfo.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/bundles/Pool.h"

namespace AssetBundles {

namespace {
RecordPool<ABLoadInfo>& HandlePool() {
    static RecordPool<ABLoadInfo> pool(300, 100);
    return pool;
}
RecordPool<LoadedAssetOjbect>& RecordPoolOf() {
    static RecordPool<LoadedAssetOjbect> pool(300, 100);
    return pool;
}
}  // namespace

// An Instantiate record is judged by its instance alone; other types count as gone when the asset
// is null or unloaded.
bool LoadedAssetOjbect::TargetGone() const {
    if (eAssetObjectSpawnType == AssetBundles::eAssetObjectSpawnType::Instantiate) return !instance;
    return !asset || asset->isUnloaded();
}

LoadedAssetOjbect* LoadedAssetOjbect::Allocate(const std::string& assetName, const std::string& path,
                                               engine::AssetPtr a, AssetBundles::eAssetObjectSpawnType spawnType) {
    LoadedAssetOjbect* r = RecordPoolOf().Take();
    // Static Release clears the name, so a name still set here means the record was not reset that
    // way.
    if (!r->AssetName.empty()) engine::LogError("lInstance.AssetName  is not null" + r->AssetName);
    r->AssetName = assetName;
    r->AssetbundleName = path;
    r->asset = std::move(a);
    r->instance = {};
    r->eAssetObjectSpawnType = spawnType;
    return r;
}

// Returns the record to the pool without destroying the instance, which lives on with whoever took
// it. The emptied name makes an immediate second release log an error and stop.
void LoadedAssetOjbect::Release(LoadedAssetOjbect* record) {
    if (!record || record->AssetName.empty()) {
        engine::LogError("LoadedAssetOjbect release is Error ");
        return;
    }
    record->AssetName.clear();
    record->AssetbundleName.clear();
    record->asset.reset();
    record->instance = {};
    record->eAssetObjectSpawnType = AssetBundles::eAssetObjectSpawnType::None;
    RecordPoolOf().Give(record);
}

// Destroys an owned instance but keeps the record out of the pool, with its names and type intact.
void LoadedAssetOjbect::Release() {
    if (TargetGone()) {
        asset.reset();
        instance = {};
        return;
    }
    if (eAssetObjectSpawnType == AssetBundles::eAssetObjectSpawnType::Instantiate && instance) engine::DestroyImmediate(instance);
    asset.reset();
    instance = {};
}

size_t LoadedAssetOjbect::PoolFree() { return RecordPoolOf().FreeCount(); }

ABLoadInfo* ABLoadInfo::Allocate(const std::string& path) {
    ABLoadInfo* h = HandlePool().Take();
    h->AssetbundleName = path;
    h->opration.reset();
    h->isAdditiveScene = true;
    h->sceneneedLoad = true;
    h->done = false;
    h->DisableInstantiate = false;
    h->IsPublic = true;
    h->AssetOjbect = nullptr;
    return h;
}

// Needs a finished load, because a late write would land in a handle already reused. Null is
// ignored.
void ABLoadInfo::Release(ABLoadInfo* h) {
    if (!h) return;
    h->AssetbundleName.clear();
    h->opration.reset();
    h->isAdditiveScene = true;
    h->sceneneedLoad = true;
    h->done = false;
    h->DisableInstantiate = false;
    h->IsPublic = true;
    h->AssetOjbect = nullptr;
    HandlePool().Give(h);
}

size_t ABLoadInfo::PoolFree() { return HandlePool().FreeCount(); }

}  // namespace AssetBundles
