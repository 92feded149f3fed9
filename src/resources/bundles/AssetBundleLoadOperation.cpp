#include "resources/bundles/AssetBundleLoadOperation.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/scene/SceneManager.h"
#include "resources/AssetBundleManager.h"

namespace AssetBundles {

namespace {

constexpr float kEmptySceneHold = 0.5f;

// A bundle that is neither open, opening, queued for a file slot nor being downloaded was
// closed before this operation's own load began: it would wait for ever.
bool BundleGone(const std::string& name) {
    using M = AssetBundleManager;
    if (M::m_LoadedAssetBundles.count(name) || M::m_DownLoadingAssetBundles.count(name)) return false;
    for (const auto& q : M::m_PrepareDownloadWWWs)
        if (q == name) return false;
    for (const auto& q : M::needWaitLoadDependenciesRes)
        if (q == name) return false;
    return true;
}

}  // namespace

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)) {}

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* b = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, false, m_DownloadingError, false);
    if (!m_DownloadingError.empty()) return false;
    if (!b) {
        if (BundleGone(m_AssetBundleName)) {
            m_DownloadingError = m_AssetBundleName + " was closed before its asset was loaded";
            return false;
        }
        return true;
    }
    if (!b->m_AssetBundle) return true;
    std::string name = m_AssetName;
    // A bundle of one asset may be asked for under its own path: its main (or only) asset serves.
    if (!b->m_AssetBundle->Contains(name)) {
        if (!b->m_AssetBundle->mainAssetName().empty()) name = b->m_AssetBundle->mainAssetName();
        else if (b->m_AssetBundle->assets().size() == 1) name = b->m_AssetBundle->assets().front().name;
    }
    m_Request = b->m_AssetBundle->LoadAssetAsync(name);
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
    if (!m_Request && !m_DownloadingError.empty()) {
        if (!errorLogged_) engine::LogError(m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    return m_Request && m_Request->isDone();
}

engine::AssetPtr AssetBundleLoadAssetOperationFull::GetAsset() const {
    if (!m_Request || !m_Request->isDone()) return nullptr;
    if (!m_Request->asset()) engine::LogWarning("m_AssetBundleName  = " + m_AssetBundleName);
    return m_Request->asset();
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName,
                                                                   eAssetbundleType type)
    : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName)), currentAssettype(type) {}

bool AssetBundleLoadManifestOperation::Update() {
    AssetBundleLoadAssetOperationFull::Update();
    if (m_Request && m_Request->isDone()) {
        AssetBundleManager::SetManifest(GetAsset<engine::AssetBundleManifest>(), currentAssettype);
        return false;
    }
    // A manifest bundle that failed ends the operation (IsDone reports the error).
    return m_DownloadingError.empty();
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive, bool needLoad, bool emptyFirst)
    : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive),
      sceneNeedLoad(needLoad) {
    if (sceneNeedLoad && !m_IsAdditive) {
        loadEmptyBeforeLoad = emptyFirst;
        if (loadEmptyBeforeLoad) {
            m_Request_empty = engine::SceneManager::LoadSceneAsync("empty", engine::LoadSceneMode::Single);
            loadTime = engine::Time().realtimeSinceStartup();
        }
    }
}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    LoadedAssetBundle* b = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, false, m_DownloadingError, true);
    if (!m_DownloadingError.empty()) return false;
    if (!b) {
        if (BundleGone(m_AssetBundleName)) {
            m_DownloadingError = m_AssetBundleName + " was closed before its scene was loaded";
            return false;
        }
        return true;
    }
    if (!sceneNeedLoad) return false;
    if (loadEmptyBeforeLoad) {
        if (m_Request_empty && !m_Request_empty->isDone()) return true;
        if (engine::Time().realtimeSinceStartup() - loadTime < kEmptySceneHold) return true;
    }
    m_Request = engine::SceneManager::LoadSceneAsync(
        m_LevelName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    if (m_Request) return m_Request->isDone();
    if (!m_DownloadingError.empty()) {
        if (!errorLogged_) engine::LogError(m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    return !sceneNeedLoad;
}

float AssetBundleLoadLevelOperation::GetProgress() const { return m_Request ? m_Request->progress() : 0.0f; }

}  // namespace AssetBundles
