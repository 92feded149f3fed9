#include "resources/AssetBundleManager.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace AssetBundles {

CORV_TYPE_NAMED(AssetBundleManager, engine::Behaviour, "AssetBundles.AssetBundleManager");

bool ABLoadInfo::IsDone() const { return !op || op->isDone(); }

AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::CheckLoadedAssetObjectInfos() {
    // No loaded-asset records are kept yet: the asset loads of the bundle manager keep none.
}

void AssetBundleManager::ReleaseAllAssetbundles() { engine::AssetBundle::UnloadAllAssetBundles(false); }

std::shared_ptr<ABLoadInfo> AssetBundleManager::CreatUIScene(const std::string& sceneName, bool isAdditive,
                                                             bool /*disableins*/, bool /*ispub*/, bool /*needLoad*/) {
    auto info = std::make_shared<ABLoadInfo>();
    info->name = sceneName;
    info->op = engine::SceneManager::LoadSceneAsync(
        sceneName, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    return info;
}

}  // namespace AssetBundles
