#include "resources/bundles/AssetBundleLoadOperation.h"

#include <string_view>
#include <unordered_map>
#include <vector>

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

// Blocks of one size used again after their release (the shared pointers' counts of pooled
// operations). Operations live on the main thread only.
// The pools live for the whole process (never destroyed): operations still held by other
// statics are handed back to them while the process exits.
template <size_t Size>
std::vector<void*>& FreeBlocks() {
    static auto* blocks = new std::vector<void*>();
    return *blocks;
}

template <class T>
struct Recycler {
    using value_type = T;
    Recycler() = default;
    template <class U>
    Recycler(const Recycler<U>&) {}
    T* allocate(size_t n) {
        std::vector<void*>& free = FreeBlocks<sizeof(T)>();
        if (n != 1 || free.empty()) return static_cast<T*>(::operator new(n * sizeof(T)));
        void* p = free.back();
        free.pop_back();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
        if (n == 1) FreeBlocks<sizeof(T)>().push_back(p);
        else ::operator delete(p);
    }
    template <class U>
    bool operator==(const Recycler<U>&) const { return true; }
};

// The asset loads started in this pass of the operations, per open bundle: requests for the
// same asset of the same bundle in one pass share one load (it gives each the same asset).
struct PassLoad {
    std::string asset;
    std::shared_ptr<engine::AssetBundleRequest> request;
};
std::unordered_map<const engine::AssetBundle*, std::vector<PassLoad>>& PassLoads() {
    static auto* loads = new std::unordered_map<const engine::AssetBundle*, std::vector<PassLoad>>();
    return *loads;
}

std::shared_ptr<engine::AssetBundleRequest> LoadInPass(engine::AssetBundle& bundle, std::string_view asset) {
    std::vector<PassLoad>& list = PassLoads()[&bundle];
    for (const PassLoad& l : list)
        if (l.asset == asset) return l.request;
    list.push_back({std::string(asset), bundle.LoadAssetAsync(asset)});
    return list.back().request;
}

std::vector<AssetBundleLoadAssetOperationFull*>& FreeAssetOperations() {
    static auto* ops = new std::vector<AssetBundleLoadAssetOperationFull*>();
    return *ops;
}

}  // namespace

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)) {}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleLoadAssetOperationFull::Make(const std::string& bundleName,
                                                                                           const std::string& assetName) {
    std::vector<AssetBundleLoadAssetOperationFull*>& free = FreeAssetOperations();
    AssetBundleLoadAssetOperationFull* op = nullptr;
    if (free.empty()) {
        op = new AssetBundleLoadAssetOperationFull(bundleName, assetName);
    } else {
        op = free.back();
        free.pop_back();
        op->m_AssetBundleName = bundleName;
        op->m_AssetName = assetName;
    }
    auto recycle = [](AssetBundleLoadAssetOperationFull* o) {
        o->m_AssetBundleName.clear();
        o->m_AssetName.clear();
        o->m_DownloadingError.clear();
        o->m_Request.reset();
        o->errorLogged_ = false;
        FreeAssetOperations().push_back(o);
    };
    return std::shared_ptr<AssetBundleLoadAssetOperationFull>(op, recycle, Recycler<AssetBundleLoadAssetOperationFull>());
}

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
    std::string_view name = m_AssetName;
    // A bundle of one asset may be asked for under its own path: its main (or only) asset serves.
    if (!b->m_AssetBundle->Contains(name)) {
        if (!b->m_AssetBundle->mainAssetName().empty()) name = b->m_AssetBundle->mainAssetName();
        else if (b->m_AssetBundle->assets().size() == 1) name = b->m_AssetBundle->assets().front().name;
    }
    m_Request = LoadInPass(*b->m_AssetBundle, name);
    return false;
}

void AssetBundleLoadAssetOperationFull::EndPass() { PassLoads().clear(); }

bool AssetBundleLoadAssetOperationFull::IsDone() const {
    if (!m_Request && !m_DownloadingError.empty()) {
        if (!errorLogged_) engine::LogError(m_DownloadingError);
        errorLogged_ = true;
        return true;
    }
    if (!m_Request || !m_Request->isDone()) return false;
    // An asset missing from its bundle, or one that fails to decode: reported once, here.
    if (!m_Request->asset() && !errorLogged_) engine::LogError(m_Request->error());
    errorLogged_ = true;
    return true;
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
