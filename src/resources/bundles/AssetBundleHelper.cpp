/*
 * Turns a model id into bundle requests by way of the model table, and filters the dependency list
 * of a UI panel. The create and unload calls share the same two steps, finding the row and then
 * picking the resource name from it, so a model must be unloaded with the same uiView value it was
 * created with to reach the same name. No state is kept here; the bundles belong to the
 * AssetBundleManager.
 */
#include <fmt/format.h>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "resources/AssetBundleManager.h"

namespace AssetBundles::AssetBundleHelper {

namespace {
// Null when the table container is not set or gives no row, so every caller tests the result
// before it reads a name.
const T_base_modelshow* Row(int modelId) {
    const auto* t = LoadConfigManager::ModelShowContainer;
    return t ? t->GetModelShow(modelId) : nullptr;
}
// Falls back to RESNAME when the row has no UI name, so uiView alone does not guarantee a
// different bundle. The reference points into the row.
const std::string& ModelName(const T_base_modelshow& row, bool uiView) {
    return uiView && !row.UIRESNAME.empty() ? row.UIRESNAME : row.RESNAME;
}
}  // namespace

std::vector<std::string> GetUIPanelDependencies(const engine::AssetBundleManifest& manifest, const std::string& name) {
    std::vector<std::string> out;
    for (auto& d : manifest.GetAllDependencies(name)) {
        // The suffix is searched anywhere in the name, since a bundle path goes on after it, as in
        // "main.ttf.corvpak".
        if (d.find(AssetbundleConst::AtlasTextureSuffix) != std::string::npos ||
            d.find(AssetbundleConst::FontTTFSuffix) != std::string::npos)
            continue;
        out.push_back(std::move(d));
    }
    return out;
}

ABLoadInfo* CreateModelAB(int modelId, bool disableins, bool ispub, bool uiView) {
    const T_base_modelshow* row = Row(modelId);
    AssetBundleManager* m = AssetBundleManager::Instance();
    if (!row || !m) return nullptr;
    return m->CreateModelABWithName(ModelName(*row, uiView), disableins, ispub);
}

ABLoadInfo* CreateModeParticlelAB(int modelId, bool disableins, bool ispub, bool uiView) {
    const T_base_modelshow* row = Row(modelId);
    AssetBundleManager* m = AssetBundleManager::Instance();
    if (!row || !m) return nullptr;
    return m->CreateModelParticleABWithName(ModelName(*row, uiView), disableins, ispub);
}

void UnloadModelAssetbundles(int modelId, bool uiView) {
    const T_base_modelshow* row = Row(modelId);
    if (!row) {
        engine::LogWarning(fmt::format("{} modelid is not exist in CreateAB", modelId));
        return;
    }
    AssetBundleManager::UnloadAssetBundle(AssetbundlePath::GetModelAssetbundlePath(ModelName(*row, uiView)), false, false,
                                          false);
}

}  // namespace AssetBundles::AssetBundleHelper
