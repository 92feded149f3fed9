#include "resources/update/UpdateManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/downloads/SectionUpdateManager.h"

CORV_TYPE(UpdateManager, engine::Behaviour, engine::Field("EnableUpdateResource", &UpdateManager::EnableUpdateResource),
          engine::Field("EnableDynamicDownloadResFile", &UpdateManager::EnableDynamicDownloadResFile),
          engine::Field("_EnableDynamicMutilanguage", &UpdateManager::_EnableDynamicMutilanguage),
          engine::Field("EnableShieldedLoadingProcess", &UpdateManager::EnableShieldedLoadingProcess));

namespace {
UpdateManager* gInstance = nullptr;
}

UpdateManager::UpdateManager() = default;
UpdateManager::~UpdateManager() {
    if (gInstance == this) gInstance = nullptr;
}
UpdateManager* UpdateManager::Instance() { return gInstance; }

void UpdateManager::Awake() {
    gInstance = this;
    SectionUpdateManager::EnableUpdate = EnableUpdateResource;
}
void UpdateManager::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void UpdateManager::SetAssetIp(const std::string& ip) {
    assetIp = ip;
    AssetBundles::AssetbundlePath::ServerAssetIp = ip;
}

void UpdateManager::SetVersionTip() {
    versionTip = "App v" + releaseVersion + "  Res v" + resVersion + " Spt v" + sptVersion;
    engine::LogInfo(versionTip);
}

void UpdateManager::ShowCurrentProgressLabel(const std::string& text) {
    if (text != currentProgressText) currentProgressText = text;
}

void UpdateManager::UpdateLoadResStep(float add, const std::string&) {
    if (EnableShieldedLoadingProcess) return;
    loadResProgress = std::min(1.0f, loadResProgress + add);
}
