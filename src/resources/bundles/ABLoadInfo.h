#pragma once
// The handle of one asset request and the record of a loaded asset, both pooled.
#include <memory>
#include <string>

#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "resources/bundles/AssetbundlePath.h"

namespace engine {
class GameObject;
}

namespace AssetBundles {

class AssetBundleLoadOperation;

enum class eAssetObjectSpawnType : int32_t { None = 0, Instantiate = 1, Reference = 2, Scene = 3 };

// A loaded asset (Reference) or an instance of it that this record owns (Instantiate).
class LoadedAssetOjbect {
public:
    std::string AssetName;
    std::string AssetbundleName;
    engine::AssetPtr asset;                    // TargetAsset of a Reference record
    engine::Ref<engine::GameObject> instance;  // TargetAsset of an Instantiate record
    AssetBundles::eAssetObjectSpawnType eAssetObjectSpawnType = AssetBundles::eAssetObjectSpawnType::None;

    // True once the held object is gone (destroyed, unloaded or let go).
    bool TargetGone() const;

    static LoadedAssetOjbect* Allocate(const std::string& assetName, const std::string& path, engine::AssetPtr asset,
                                       AssetBundles::eAssetObjectSpawnType spawnType);
    static void Release(LoadedAssetOjbect* record);
    // Lets go of the held object: an instance is destroyed at once.
    void Release();

    static size_t PoolFree();
};

// One request: polled with IsDone, read (AssetOjbect), then given back with Release.
class ABLoadInfo {
public:
    std::string AssetName;
    std::string AssetbundleName;
    std::shared_ptr<AssetBundleLoadOperation> opration;
    bool isAdditiveScene = true;
    bool sceneneedLoad = true;
    bool done = false;
    LoadedAssetOjbect* AssetOjbect = nullptr;
    bool DisableInstantiate = false;
    bool IsPublic = true;
    eAssetbundleType assettype = eAssetbundleType::Normal;

    bool IsDone() const { return done; }
    bool isDone() const { return done; }
    void SetDone() { done = true; }

    static ABLoadInfo* Allocate(const std::string& path);
    static void Release(ABLoadInfo* handle);
    static size_t PoolFree();
};

// An asset request waiting for an operation slot.
struct PrepareInfo {
    std::string path;
    std::string assetname;
    bool disableins = false;
    bool ispub = true;
    eAssetbundleType assettype = eAssetbundleType::Normal;
    ABLoadInfo* abInfo = nullptr;
    bool IsUnlaoded = false;
};

}  // namespace AssetBundles
