#pragma once
// The load operations the bundle manager updates each frame: an asset of a bundle, a
// manifest, a scene. A routine waits on one with co_await (isDone).
#include <memory>
#include <string>

#include "engine/asset/Asset.h"
#include "resources/bundles/AssetbundlePath.h"

namespace engine {
class AssetBundleRequest;
class SceneLoadOperation;
}  // namespace engine

namespace AssetBundles {

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // True while the operation wants further per-frame updates.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    virtual std::string ABName() const { return {}; }
    bool isDone() const { return IsDone(); }
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    virtual engine::AssetPtr GetAsset() const = 0;
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(GetAsset());
    }
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName);
    // One from the pool: it goes back there (names kept as storage) when its last holder lets
    // go, so a steady stream of requests allocates nothing for its operations.
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> Make(const std::string& bundleName,
                                                                   const std::string& assetName);
    bool Update() override;
    // Ends one pass of the manager over its operations: asset loads started from now on are
    // not shared with those of the pass before.
    static void EndPass();
    bool IsDone() const override;
    std::string ABName() const override { return m_AssetBundleName; }
    engine::AssetPtr GetAsset() const override;
    using AssetBundleLoadAssetOperation::GetAsset;
    const std::string& error() const { return m_DownloadingError; }

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;
    mutable bool errorLogged_ = false;
};

class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName, eAssetbundleType type);
    bool Update() override;
    eAssetbundleType currentAssettype;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive, bool sceneNeedLoad,
                                  bool loadEmptyBeforeLoad);
    bool Update() override;
    bool IsDone() const override;
    std::string ABName() const override { return m_AssetBundleName; }
    float GetProgress() const;
    const std::string& error() const { return m_DownloadingError; }

    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive = false;
    std::string m_DownloadingError;
    std::shared_ptr<engine::SceneLoadOperation> m_Request;
    bool sceneNeedLoad = true;
    bool loadEmptyBeforeLoad = false;
    std::shared_ptr<engine::SceneLoadOperation> m_Request_empty;
    float loadTime = 0;

private:
    mutable bool errorLogged_ = false;
};

}  // namespace AssetBundles
