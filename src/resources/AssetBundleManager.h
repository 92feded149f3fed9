#pragma once
// The game's bundle manager: scenes from their bundles, the records of loaded assets and the
// release of loaded bundles. Lives as a component on the game manager's root object.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {
class SceneLoadOperation;
}

namespace AssetBundles {

// The load information of one bundle load; IsDone once the load has finished.
class ABLoadInfo {
public:
    bool IsDone() const;
    bool isDone() const { return IsDone(); }
    std::string name;
    std::shared_ptr<engine::SceneLoadOperation> op;
};

class AssetBundleManager : public engine::Behaviour {
public:
    AssetBundleManager();
    ~AssetBundleManager() override;

    // Drops the records of loaded assets whose asset is gone.
    static void CheckLoadedAssetObjectInfos();
    // Unloads every loaded bundle.
    static void ReleaseAllAssetbundles();

    // Starts loading a scene (the bundles' scene source serves it when a bundle holds it).
    std::shared_ptr<ABLoadInfo> CreatUIScene(const std::string& sceneName, bool isAdditive, bool disableins,
                                             bool ispub, bool needLoad);
};

}  // namespace AssetBundles
