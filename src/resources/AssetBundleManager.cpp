/*
 * Opens, counts and closes asset bundles, and turns requests for an asset or a scene into handles
 * that end when the load does. CreatAB starts a request, queues it or has its bundle fetched
 * first; starting it opens the bundle with its dependencies and registers an operation that waits
 * for them, after which CreatABObject or CreatLevel ends the handle. Update drives this once per
 * pass: it takes up queued work, moves finished bundles from the opening table to the open table
 * and steps the operations. The tables are static, so they outlive a single manager object. A load
 * adds one reference to the bundle and to its dependencies, and must be matched by one
 * UnloadAssetBundle; the manifest for a type must be set before requests of that type.
 */
#include "resources/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "config/LoadConfigManager.h"
#include "engine/Clock.h"
#include "common/LoggerHelper.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/AssetInstances.h"
#include "resources/bundles/Pool.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "resources/downloads/LoadResPanelState.h"
#include "resources/downloads/SecondDownLoadMannager.h"
#include "resources/downloads/SectionUpdateManager.h"

namespace AssetBundles {

CORV_TYPE_NAMED(AssetBundleManager, engine::Behaviour, "AssetBundles.AssetBundleManager");

namespace {

// Set by Awake and null again once that manager is destroyed, so code that runs later, such as a
// finished download, has to test it.
AssetBundleManager* gInstance = nullptr;

constexpr const char* kNoManifest = "Please initialize AssetBundleManifest by calling AssetBundleManagerNew.Initialize() ";

// A function-local static is built at first use, so the pool exists whatever the order in which
// static objects are initialised.
RecordPool<LoadedAssetBundle>& LoadedPool() {
    static RecordPool<LoadedAssetBundle> p(300, 100);
    return p;
}
RecordPool<AssetBundleCreatingRequest>& CreatingPool() {
    static RecordPool<AssetBundleCreatingRequest> p(120, 20);
    return p;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Removing one occurrence is enough for the in-use list and the list of awaited dependencies,
// because both are tested for the name before it is added.
void EraseFirst(std::vector<std::string>& list, const std::string& s) {
    auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) list.erase(it);
}

bool IsSceneType(eAssetbundleType t) {
    return t == eAssetbundleType::Scene || t == eAssetbundleType::UIScene || t == eAssetbundleType::UIStepScene;
}

// A hook that has not been set counts as a device with enough memory.
bool LowMemory() {
    const auto& h = resources::links();
    return h.lowMemoryDevice && h.lowMemoryDevice();
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // An empty search text would match at every position and the loop would not end.
    if (from.empty() || from == to) return;
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // searched text is not replaced again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// A request's completion runs on the shared runner, not on the manager: the manager's object
// goes with the game manager's root when the game returns to the update step, and a request
// under way then still ends (its operation goes on with the next manager's updates, or fails).
void RunCompletion(engine::Routine r) { engine::SharedRoutineRunner().StartCoroutine(std::move(r)); }

// Names from manifests and requests become file names: they must stay inside the bundle folder.
bool SafeBundleName(const std::string& name) {
    if (engine::paths::IsSafeRelativeName(name)) return true;
    engine::LogError("bundle name refused: " + name);
    return false;
}

}  // namespace

// Membership of the in-use list, kept beside it so that a request does not walk the list.
void AssetBundleManager::AddInUse(const std::string& path) {
    // A path has one entry however many requests use it. The set decides whether it is new, which
    // keeps the list free of duplicates.
    if (inUse_.insert(path).second) m_curABLoadInfoList.push_back(path);
}
// Called when the bundle closes or its load fails, not once per request; the list is walked only
// if the set held the path.
void AssetBundleManager::RemoveInUse(const std::string& path) {
    if (inUse_.erase(path)) EraseFirst(m_curABLoadInfoList, path);
}
bool AssetBundleManager::InUse(const std::string& path) { return inUse_.count(path) != 0; }

// Pools of the open and opening records.

LoadedAssetBundle* LoadedAssetBundle::Allocate(std::shared_ptr<engine::AssetBundle> bundle) {
    // A new record starts with the reference of the request that caused it. Update overwrites this
    // with the count gathered while the bundle was opening.
    LoadedAssetBundle* r = LoadedPool().Take();
    r->m_AssetBundle = std::move(bundle);
    r->m_ReferencedCount = 1;
    return r;
}
void LoadedAssetBundle::Release(LoadedAssetBundle* r) {
    if (!r) return;
    // The pooled record must let go of the bundle, or an idle record would keep it alive.
    r->m_AssetBundle.reset();
    r->m_ReferencedCount = 0;
    LoadedPool().Give(r);
}
AssetBundleCreatingRequest* AssetBundleCreatingRequest::Allocate(std::shared_ptr<engine::AssetBundleCreateRequest> q) {
    AssetBundleCreatingRequest* r = CreatingPool().Take();
    r->createRequest = std::move(q);
    // Further requests for the same bundle raise this count while it opens; Update then hands the
    // total to the open record.
    r->m_ReferencedCount = 1;
    return r;
}
void AssetBundleCreatingRequest::Release(AssetBundleCreatingRequest* r) {
    if (!r) return;
    r->createRequest.reset();
    r->m_ReferencedCount = 0;
    CreatingPool().Give(r);
}

AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() {
    // A newer manager may have registered itself by now, and the end of the old one must not clear
    // that pointer.
    if (gInstance == this) gInstance = nullptr;
}

AssetBundleManager* AssetBundleManager::Instance() { return gInstance; }

namespace {

// The open bundles in the screen dump, by name: their references and whether they stay open
// (persistent or shared by the panel atlases) until a forced close.
void DumpOpenBundles(engine::DumpWriter& w) {
    using M = AssetBundleManager;
    // Copied and sorted so that the dump lists the bundles by name, independent of the table's own
    // order.
    std::vector<std::pair<std::string, int>> open;
    open.reserve(M::m_LoadedAssetBundles.size());
    for (const auto& [name, rec] : M::m_LoadedAssetBundles) open.emplace_back(name, rec ? rec->m_ReferencedCount : 0);
    std::sort(open.begin(), open.end());
    for (const auto& [name, refs] : open) {
        const bool stays = Contains(M::ReleaseWhiteList, name) || Contains(M::UseInDyAndStcPanelAtlases, name);
        w.Line("bundle " + name + " refs " + std::to_string(refs) + (stays ? " persistent" : ""));
    }
}

}  // namespace

void AssetBundleManager::Awake() {
    gInstance = this;
    // The static makes the section register once per process, although Awake runs again for a
    // later manager.
    static const int dumpSection = engine::DumpHooks::AddSection("bundles", 40, &DumpOpenBundles);
    (void)dumpSection;
    // Scenes of open bundles load by name like the package's (map and UI scene requests).
    sceneSource_ = engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<engine::SceneText> {
        // Gives the scene loader the text of a scene found in an open bundle; no value means that
        // no open bundle has it.
        engine::AssetPtr scene = engine::AssetBundle::FindScene(name);
        if (!scene) return std::nullopt;
        const auto& b = scene->bytes();
        return engine::SceneText{std::string(b.begin(), b.end()), "bundle scene " + std::string(name)};
    });
}
void AssetBundleManager::OnDestroy() {
    // Pairs with the registration in Awake; without it the next manager's Awake would add a second
    // source beside this one.
    engine::SceneManager::RemoveSceneSource(sceneSource_);
    if (gInstance == this) gInstance = nullptr;
}

// Manifests.

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(eAssetbundleType type) {
    return Initialize(AssetbundlePath::GetManifestName(type), type);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize(const std::string& manifestName,
                                                                                  eAssetbundleType type) {
    if (manifestName.empty()) return nullptr;
    // Opened as a manifest, the bundle skips the check for a manifest, which does not exist yet,
    // as well as the dependencies and the opening queue. The type given here therefore has no
    // effect; the operation carries the real one.
    LoadAssetBundle(manifestName, true, eAssetbundleType::Normal);
    auto op = std::make_shared<AssetBundleLoadManifestOperation>(manifestName, engine::AssetBundleManifest::kAssetName,
                                                                  type);
    m_InProgressOperations.push_back(op);
    return op;
}

void AssetBundleManager::SetSourceAssetBundleDirectory() {
    // This picks the folder tried first. LoadAssetBundleInternal still falls back to the
    // streaming-assets path for a file that the folder lacks.
    m_BaseDownloadingURL = LoadAssetbundleFromPersistPath ? AssetbundlePath::PersistABDirPath()
                                                          : AssetbundlePath::LoadFromFileStreamingAssetsABDirPath();
}

const std::shared_ptr<engine::AssetBundleManifest>& AssetBundleManager::GetManifest(eAssetbundleType type) {
    // The function returns a reference, so the case without a manifest needs an object that
    // outlives the call.
    static const std::shared_ptr<engine::AssetBundleManifest> none;
    // The four UI types share one manifest, and Normal and Scene share the other.
    switch (type) {
        case eAssetbundleType::UIPanel:
        case eAssetbundleType::UI:
        case eAssetbundleType::UIScene:
        case eAssetbundleType::UIStepScene: return m_UIAssetbundleManifest;
        case eAssetbundleType::Normal:
        case eAssetbundleType::Scene: return m_AssetBundleManifest;
    }
    return none;
}

void AssetBundleManager::SetManifest(std::shared_ptr<engine::AssetBundleManifest> manifest, eAssetbundleType type) {
    switch (type) {
        case eAssetbundleType::UIPanel:
        case eAssetbundleType::UI:
        case eAssetbundleType::UIScene:
        case eAssetbundleType::UIStepScene: m_UIAssetbundleManifest = std::move(manifest); return;
        // Scenes read this manifest too, but it is stored under Normal: passing Scene stores
        // nothing and logs an error.
        case eAssetbundleType::Normal: m_AssetBundleManifest = std::move(manifest); return;
        default: engine::LogError("没有类型的manifest"); return;
    }
}

// Opening.

void AssetBundleManager::LoadAssetBundle(const std::string& name, bool isManifest, eAssetbundleType type) {
    // Without the manifest the dependencies are unknown, so nothing is opened and no reference is
    // taken.
    if (!isManifest && !GetManifest(type)) {
        engine::LogError(kNoManifest + name);
        return;
    }
    // The bundle and its dependencies gain a reference at every call, also when they are already
    // open. UnloadAssetBundle takes the same references back, so the calls must balance.
    LoadAssetBundleInternal(name, isManifest, type, false);
    if (!isManifest) LoadDependencies(name, type);
}

// Adds one reference to a bundle, opening it if needed. True means that it was already open or
// opening; false means that its opening has just begun or has been queued. Errors are not reported
// here: they appear in m_DownloadingErrors once Update has looked at the request.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool isManifest, eAssetbundleType type,
                                                 bool ignorePrepare) {
    if (auto it = m_LoadedAssetBundles.find(name); it != m_LoadedAssetBundles.end()) {
        ++it->second->m_ReferencedCount;
        return true;
    }
    // Joining the opening record avoids opening the file twice. Two requests during the opening
    // make the count 2, and Update passes that 2 on to the open record.
    if (auto it = m_DownLoadingAssetBundles.find(name); it != m_DownLoadingAssetBundles.end()) {
        ++it->second->m_ReferencedCount;
        return true;
    }
    // A queued name has no record yet. If it is queued twice, the first entry taken out opens it
    // with count 1 and the second raises that to 2, so no reference is lost.
    if (!ignorePrepare && AddDownloadPrepareInfo(name, isManifest, type)) return false;
    std::shared_ptr<engine::AssetBundleCreateRequest> request;
    if (SafeBundleName(name)) {
        std::string file = AssetbundlePath::StripFileScheme(m_BaseDownloadingURL + name);
        std::error_code ec;
        // The error_code overload reports an unreadable path as "not a file" instead of throwing,
        // and the name is then looked for in streaming assets. A file in the base folder wins over
        // the one there.
        if (m_BaseDownloadingURL.empty() || !std::filesystem::is_regular_file(file, ec))
            file = AssetbundlePath::GetLoadFromFileStreammingAssetsAssetBundlePath("", name);
        request = engine::AssetBundle::LoadFromFileAsync(file);
    }
    if (!request) {
        // A refused name opens nothing: it fails like a file that is not a bundle.
        request = std::make_shared<engine::AssetBundleCreateRequest>();
        request->Fail("refused bundle name");
    }
    m_DownLoadingAssetBundles.emplace(name, AssetBundleCreatingRequest::Allocate(std::move(request)));
    return false;
}

// True means that the name now waits in the queue and the caller must not open it. Only Normal
// bundles wait: manifests and the UI and scene types open at once, even when the limit is reached.
bool AssetBundleManager::AddDownloadPrepareInfo(const std::string& name, bool isManifest, eAssetbundleType type) {
    if (isManifest || type != eAssetbundleType::Normal) return false;
    if (static_cast<int>(m_DownLoadingAssetBundles.size()) < AssetbundleConst::max_dowdnloadingAssetBundle_num)
        return false;
    m_PrepareDownloadWWWs.push_back(name);
    return true;
}

// The manifest is asked under the "texture/" names, while a low-memory device opens bundles from
// another folder. This turns such a name back: the folder's prefix is cut off and "texture/" is
// put in its place. Other names pass unchanged.
std::string AssetBundleManager::GetOriginAssetbundleName(const std::string& name) {
    if (!LowMemory()) return name;
    const std::string dir = AssetbundleConst::DirTexture();
    // rfind from position 0 can match only at the start, so it is a prefix test.
    if (name.rfind(dir, 0) == 0) return "texture/" + name.substr(dir.size());
    return name;
}

// The way back from GetOriginAssetbundleName: names that the manifest lists under "texture/" are
// pointed at the low-memory folder, so that the files opened and the references counted are those
// of that folder.
void AssetBundleManager::ChangeLowMemoryTexturePath(std::vector<std::string>& names) {
    if (!LowMemory()) return;
    const std::string dir = AssetbundleConst::DirTexture();
    for (std::string& n : names)
        if (n.rfind("texture/", 0) == 0) ReplaceAll(n, "texture/", dir);
}

// Opens what a bundle depends on, one reference for each dependency. With dynamic download on, a
// dependency that is not on the device is fetched first, and the references asked for meanwhile
// are counted in waitingDependencyRefs.
void AssetBundleManager::LoadDependencies(const std::string& name, eAssetbundleType type) {
    const auto& manifest = GetManifest(type);
    if (!manifest) {
        engine::LogError(kNoManifest + name);
        return;
    }
    // Read from the manifest at every load: an update in the same run may have replaced it. The
    // list recorded at the first load stays what the unload closes.
    const std::string origin = GetOriginAssetbundleName(name);
    // Panels and UI scenes take their list from the panel helper; the other types, UIStepScene
    // among them, take the manifest's full list.
    std::vector<std::string> deps = (type == eAssetbundleType::UIPanel || type == eAssetbundleType::UIScene)
                                        ? AssetBundleHelper::GetUIPanelDependencies(*manifest, origin)
                                        : manifest->GetAllDependencies(origin);
    // No entry is recorded in this case, and a missing entry is what GetLoadedAssetBundle and
    // UnloadDependencies take as "no dependencies".
    if (deps.empty()) return;
    ChangeLowMemoryTexturePath(deps);
    if (SectionUpdateManager::EnableDynamicDownloadResFile) {
        for (const std::string& dep : deps) {
            // A dependency that is already awaited is not requested again; the last loop adds this
            // request's reference to the running download.
            if (SectionUpdateManager::IsResInLocal(dep) || Contains(needWaitLoadDependenciesRes, dep)) continue;
            SecondDownLoadMannager* second = SecondDownLoadMannager::Instance();
            if (!second) continue;  // nowhere to fetch it from: opened from what is on the device
            // Entered before the last loop runs, so that the loop counts a reference for the
            // dependency instead of trying to open a file that is not there.
            needWaitLoadDependenciesRes.push_back(dep);
            auto data = std::make_shared<SecondDownLoadFileData>(
                dep, AssetbundlePath::GetServerAssetbundlePath(dep),
                AssetbundlePath::disposeResUrl(BackGroundDownLoad::LocalAssetsPath() + dep), [dep, type] {
                    // Three requests that needed the dependency during its download leave a count
                    // of 3, and it is then opened with three references, one for each later
                    // unload. Without a recorded count it is opened once.
                    int refs = 1;
                    if (auto r = waitingDependencyRefs.find(dep); r != waitingDependencyRefs.end()) {
                        refs = r->second;
                        waitingDependencyRefs.erase(r);
                    }
                    for (int i = 0; i < refs; ++i) LoadAssetBundleInternal(dep, false, type, false);
                    EraseFirst(needWaitLoadDependenciesRes, dep);
                });
            second->addDileData(std::move(data));
        }
    }
    m_Dependencies.try_emplace(name, deps);
    for (const std::string& dep : deps) {
        if (needWaitLoadDependenciesRes.empty() || !Contains(needWaitLoadDependenciesRes, dep))
            LoadAssetBundleInternal(dep, false, type, false);
        else
            ++waitingDependencyRefs[dep];  // opened for this request once it has arrived
    }
}

// Tells a waiting operation how its bundle stands. Null with no error means that it must go on
// waiting; null with an error means that the bundle itself failed; a record with an error means
// that the bundle is open but one of its dependencies failed.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name, bool forUnload, std::string& error,
                                                            bool /*isScene*/) {
    // Failures are rare: without any, no name is looked up among them.
    const bool anyErrors = !m_DownloadingErrors.empty();
    if (anyErrors)
        if (auto e = m_DownloadingErrors.find(name); e != m_DownloadingErrors.end()) {
            error = e->second;
            return nullptr;
        }
    auto it = m_LoadedAssetBundles.find(name);
    if (it == m_LoadedAssetBundles.end()) return nullptr;
    auto deps = m_Dependencies.find(name);
    // Closing needs the record alone, so the state of the dependencies is not looked at.
    if (forUnload || deps == m_Dependencies.end()) return it->second;
    // The count is shared and is worked out afresh at each call that gets this far; it describes
    // the bundle asked about last.
    NeedWaitLoadDependenciesCount = 0;
    if (!needWaitLoadDependenciesRes.empty())
        for (const std::string& d : deps->second)
            if (Contains(needWaitLoadDependenciesRes, d)) ++NeedWaitLoadDependenciesCount;
    // Awaited downloads are tested before errors, so a failed download has to leave the waiting
    // list before its error can be seen; downloadFailNeedSolve sees to that.
    if (NeedWaitLoadDependenciesCount != 0) return nullptr;
    // The first dependency that is missing or failed decides. With a open, b still opening and c
    // failed, the answer is "wait" because of b, and c's error is reported once b is open.
    for (const std::string& d : deps->second) {
        if (anyErrors)
            if (auto e = m_DownloadingErrors.find(d); e != m_DownloadingErrors.end()) {
                error = e->second;
                return it->second;
            }
        if (!m_LoadedAssetBundles.count(d)) return nullptr;
    }
    return it->second;
}

// The references are taken here, at the request; the operation merely waits for the bundle and
// then loads the scene. If the manifest is missing, the operation is still made although nothing
// is being opened.
std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& name,
                                                                                 const std::string& sceneName,
                                                                                 bool isAdditive, bool sceneNeedLoad,
                                                                                 eAssetbundleType type,
                                                                                 bool loadEmptyBeforeLoad) {
    LoadAssetBundle(name, false, type);
    auto op = std::make_shared<AssetBundleLoadLevelOperation>(name, sceneName, isAdditive, sceneNeedLoad,
                                                              loadEmptyBeforeLoad);
    m_InProgressOperations.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetAsync(const std::string& name,
                                                                                     const std::string& assetName,
                                                                                     eAssetbundleType type) {
    // The opening comes before the operation is registered, so that the bundle is already open,
    // opening or queued when the operation first asks for it.
    LoadAssetBundle(name, false, type);
    auto op = AssetBundleLoadAssetOperationFull::Make(name, assetName);
    m_InProgressOperations.push_back(op);
    return op;
}

// Closing.

bool AssetBundleManager::UnloadAssetBundle(const std::string& name, bool force, bool unloadTrue, bool onlySelf) {
    // The dependencies lose one reference even when the bundle itself stays open, because every
    // load gave them one. The result speaks of the named bundle, and is false whenever onlySelf is
    // set.
    bool closed = UnloadAssetBundleInternal(name, force, unloadTrue);
    if (onlySelf) return false;
    UnloadDependencies(name, force, unloadTrue);
    return closed;
}

// Drops one reference and closes the bundle when it was the last. True means that the bundle is
// not open after the call, which includes one that was not open before; false means that it stays.
bool AssetBundleManager::UnloadAssetBundleInternal(const std::string& name, bool force, bool unloadTrue) {
    // Persistent bundles and the shared panel atlases are left before their count is touched, so
    // unforced unloads do not lower it and it may grow far beyond the number of users.
    if (!force && ((!ReleaseWhiteList.empty() && Contains(ReleaseWhiteList, name)) ||
                   (!UseInDyAndStcPanelAtlases.empty() && Contains(UseInDyAndStcPanelAtlases, name))))
        return false;
    auto it = m_LoadedAssetBundles.find(name);
    if (it == m_LoadedAssetBundles.end()) return true;
    LoadedAssetBundle* rec = it->second;
    // This is the count before the drop: from 3 it falls to 2 and the bundle stays, from 1 it
    // falls to 0 and the bundle closes. A forced call closes it at any count.
    const int before = rec->m_ReferencedCount--;
    if (before != 1 && !force) return false;
    RemoveInUse(name);
    if (rec->m_AssetBundle) rec->m_AssetBundle->Unload(unloadTrue);
    m_LoadedAssetBundles.erase(it);
    // Released after the bundle is unloaded and the table entry is gone, because a pooled record
    // may be handed out again for another bundle.
    LoadedAssetBundle::Release(rec);
    // An opening record of the same name must go too, or Update would put the bundle back into the
    // open table when it finishes.
    if (auto d = m_DownLoadingAssetBundles.find(name); d != m_DownLoadingAssetBundles.end()) {
        AssetBundleCreatingRequest::Release(d->second);
        m_DownLoadingAssetBundles.erase(d);
    }
    return true;
}

void AssetBundleManager::UnloadDependencies(const std::string& name, bool force, bool unloadTrue) {
    // The recorded list is kept after the close, and the calls below do not change m_Dependencies,
    // so it can be walked in place. It holds the names found at load time, so nothing further is
    // looked up per dependency.
    auto it = m_Dependencies.find(name);
    if (it == m_Dependencies.end()) return;
    for (const std::string& d : it->second) UnloadAssetBundleInternal(d, force, unloadTrue);
}

void AssetBundleManager::ReleaseAllAssetbundles() {
    // The names are copied because closing erases from the table. A forced close also takes the
    // dependencies with it, so a later name may already be gone, which the unload accepts.
    std::vector<std::string> names;
    names.reserve(m_LoadedAssetBundles.size());
    for (auto& [n, r] : m_LoadedAssetBundles) names.push_back(n);
    for (const std::string& n : names) UnloadAssetBundle(n, true, false, false);
    // Bundles opened outside this manager (entity assets, the login background) go too.
    engine::AssetBundle::UnloadAllAssetBundles(false);
}

// The name is added without a test for duplicates, and the removal below takes out one entry. A
// bundle made persistent twice must be removed twice before it can close.
void AssetBundleManager::MakeAssetbundlePersistent(const std::string& name) { ReleaseWhiteList.push_back(name); }

bool AssetBundleManager::RemovePersistentAssetbundleName(const std::string& name) {
    auto it = std::find(ReleaseWhiteList.begin(), ReleaseWhiteList.end(), name);
    if (it == ReleaseWhiteList.end()) return false;
    ReleaseWhiteList.erase(it);
    return true;
}

bool AssetBundleManager::CommonUseInDyAndStcpanel(const std::string& name) { return Contains(UseInDyAndStcPanelAtlases, name); }

void AssetBundleManager::SetUseInDyAndStcPanelAtlases(const std::vector<std::string>* names) {
    // A given list replaces the old one rather than adding to it; null leaves the old one in
    // force.
    if (names) UseInDyAndStcPanelAtlases = *names;
}

void AssetBundleManager::downloadFailNeedSolve(const std::string& name) {
    // The first error recorded for a name is kept; a later failure does not overwrite it.
    m_DownloadingErrors.try_emplace(name, fmt::format("{0} 下载失败", name));
    // With the name off the waiting list, GetLoadedAssetBundle gets past its download check and
    // finds the error, so the operations that depend on it can end. The counted references are
    // dropped, as nothing will be opened for them.
    EraseFirst(needWaitLoadDependenciesRes, name);
    waitingDependencyRefs.erase(name);
}

// Works from the dependencies alone, with a failed one counted as ready. The extra 1 in the
// divisor stands for the bundle itself: of three dependencies two ready give 2 / 4 = 0.5, and all
// three give 0.75. The value 1 is returned for a failed bundle or one without a recorded
// dependency list, so it does not prove that the bundle is open.
float AssetBundleManager::GetCurLoadingProgress(const std::string& name) {
    auto deps = m_Dependencies.find(name);
    if (m_DownloadingErrors.count(name) || deps == m_Dependencies.end()) return 1.0f;
    int ready = 0;
    for (const std::string& d : deps->second)
        if (m_LoadedAssetBundles.count(d) || m_DownloadingErrors.count(d)) ++ready;
    return float(ready) / float(deps->second.size() + 1);
}

// Returns a shared list with the scene's own bundle first and its dependencies after it. The next
// call overwrites the list, so a caller that needs it longer must copy it; without a manifest the
// result is null.
std::vector<std::string>* AssetBundleManager::getSceneDependencies(const std::string& name, eAssetbundleType type) {
    auto manifest = GetManifest(type);
    if (!manifest) {
        engine::LogError(kNoManifest + name);
        return nullptr;
    }
    sceneDependenciesList.clear();
    sceneDependenciesList.push_back(name);
    for (auto& d : manifest->GetAllDependencies(name)) sceneDependenciesList.push_back(d);
    return &sceneDependenciesList;
}

void AssetBundleManager::GetSceneDepends(const std::string& name, std::vector<std::string>& list) {
    if (!m_AssetBundleManifest) return;
    // Breadth first over the direct lists; each name once.
    std::vector<std::string> todo{name};
    // An index is used because the list grows inside the loop. If A needs B and C, and B needs C,
    // then C is added once under A and skipped under B, which also ends cycles.
    for (size_t i = 0; i < todo.size(); ++i) {
        for (auto& d : m_AssetBundleManifest->GetDirectDependencies(todo[i])) {
            // The caller's list doubles as the record of names seen: a name that it already holds
            // is neither added nor followed.
            if (Contains(list, d)) continue;
            list.push_back(d);
            todo.push_back(d);
        }
    }
}

// The number of open bundles is logged in either case; the flag adds the names of the open bundles
// and of those in use.
void AssetBundleManager::CheckStaticRefCount(bool needPrintOut) {
    Tavik::Util::LoggerHelper::Error(fmt::format("m_LoadedAssetBundles num{}", m_LoadedAssetBundles.size()));
    if (!needPrintOut) return;
    for (auto& [n, r] : m_LoadedAssetBundles) engine::LogError("m_LoadedAssetBundles  ===>>" + n);
    for (auto& n : m_curABLoadInfoList) engine::LogError("m_curABLoadInfoDict  ===>>" + n);
}

int AssetBundleManager::RefCount(const std::string& name) {
    // A bundle that is still opening has no open record, so it also gives 0, whatever references
    // are waiting on it.
    auto it = m_LoadedAssetBundles.find(name);
    return it == m_LoadedAssetBundles.end() ? 0 : it->second->m_ReferencedCount;
}

void AssetBundleManager::ResetForTests() {
    // The tables hold bare pointers, so the records must go back to their pools before the tables
    // are cleared. The bundle is unloaded first because the release drops the pointer to it.
    for (auto& [n, r] : m_LoadedAssetBundles) {
        if (r->m_AssetBundle) r->m_AssetBundle->Unload(false);
        LoadedAssetBundle::Release(r);
    }
    m_LoadedAssetBundles.clear();
    for (auto& [n, r] : m_DownLoadingAssetBundles) AssetBundleCreatingRequest::Release(r);
    m_DownLoadingAssetBundles.clear();
    m_DownloadingErrors.clear();
    m_InProgressOperations.clear();
    m_Dependencies.clear();
    m_curABLoadInfoList.clear();
    inUse_.clear();
    for (auto* r : m_LoadedAssetObjectList) LoadedAssetOjbect::Release(r);
    m_LoadedAssetObjectList.clear();
    ReleaseWhiteList.clear();
    UseInDyAndStcPanelAtlases.clear();
    m_PrepareProgressInfos.clear();
    m_PrepareDownloadWWWs.clear();
    needWaitLoadDependenciesRes.clear();
    waitingDependencyRefs.clear();
    NeedWaitLoadDependenciesCount = 0;
    m_AssetBundleManifest.reset();
    m_UIAssetbundleManifest.reset();
    m_BaseDownloadingURL.clear();
    LoadAssetbundleFromPersistPath = true;
    engine::AssetBundle::UnloadAllAssetBundles(false);
}

// Per frame.

void AssetBundleManager::UpdatePrepares() {
    // Starts at most one queued request per call, and none while the running operations fill the
    // limit.
    if (m_PrepareProgressInfos.empty() ||
        static_cast<int>(m_InProgressOperations.size()) >= AssetbundleConst::max_downloadingprogress_num)
        return;
    // Taken out of the queue before it is started, so the entry cannot be started a second time.
    PrepareInfo info = std::move(m_PrepareProgressInfos.front());
    m_PrepareProgressInfos.pop_front();
    ABLoadInfo* h = info.abInfo;
    if (info.IsUnlaoded) {
        // Dropped, but its caller polls the handle: it ends without a record.
        if (h) h->SetDone();
        return;
    }
    if (!h) return;
    AddInUse(info.path);
    if (IsSceneType(info.assettype)) {
        // The queue does not carry loadEmptyBeforeLoad. Scene requests start at once and so do not
        // come through here, and the UI scene creators below pass false for it anyway.
        h->opration = LoadLevelAsync(info.path, info.assetname, h->isAdditiveScene, h->sceneneedLoad, info.assettype, false);
        RunCompletion(CreatLevel(h));
    } else {
        h->opration = LoadAssetAsync(info.path, info.assetname, info.assettype);
        RunCompletion(CreatABObject(h));
    }
}

// Opens at most one waiting bundle per call once the number of opening bundles is below the limit.
void AssetBundleManager::UpdateDownloadPrepares() {
    if (m_PrepareDownloadWWWs.empty() ||
        static_cast<int>(m_DownLoadingAssetBundles.size()) >= AssetbundleConst::max_dowdnloadingAssetBundle_num)
        return;
    std::string name = std::move(m_PrepareDownloadWWWs.front());
    m_PrepareDownloadWWWs.pop_front();
    // The last argument skips the queue test, so a name just taken out is not put back at the end.
    LoadAssetBundleInternal(name, false, eAssetbundleType::Normal, true);
}

void AssetBundleManager::Update() {
    // Queued work comes first, so an operation started here is already stepped in the pass at the
    // end of this call.
    UpdatePrepares();
    UpdateDownloadPrepares();
    for (auto& [name, req] : m_DownLoadingAssetBundles) {
        // Bundles that are still opening are looked at again in the next update.
        if (!req->createRequest || !req->createRequest->isDone()) continue;
        const auto& bundle = req->createRequest->assetBundle();
        if (!bundle) {
            // Why it failed (no file, not a bundle, over a limit) as a warning; the error itself is
            // reported by each request that waited on the bundle.
            engine::LogWarning(req->createRequest->error());
            // The error stands in for an open record: the operations that wait on this bundle find
            // it through GetLoadedAssetBundle.
            m_DownloadingErrors.try_emplace(name, fmt::format("{0} is not a valid asset bundle.", name));
        } else {
            LoadedAssetBundle* rec = LoadedAssetBundle::Allocate(bundle);
            // Carries over all the references gathered while the bundle was opening. If this
            // stayed at 1, the first of several users to unload would close the bundle for the
            // rest.
            rec->m_ReferencedCount = req->m_ReferencedCount;
            m_LoadedAssetBundles[name] = rec;
        }
        // The name is noted and erased below, since erasing the entry inside this loop would break
        // the iteration over the table.
        keysToRemove.push_back(name);
    }
    for (const std::string& k : keysToRemove) {
        auto it = m_DownLoadingAssetBundles.find(k);
        if (it == m_DownLoadingAssetBundles.end()) continue;
        AssetBundleCreatingRequest::Release(it->second);
        m_DownLoadingAssetBundles.erase(it);
    }
    keysToRemove.clear();
    // One pass that keeps the operations that go on, in order; one registered from inside an
    // update is visited in the same pass.
    size_t keep = 0;
    AssetBundleLoadAssetOperationFull::EndPass();
    // An update may add operations (the vector may move), so the element is read again after it.
    for (size_t i = 0; i < m_InProgressOperations.size(); ++i) {
        // The vector may reallocate during the update, but that moves the shared pointers and not
        // the operation, so this pointer stays valid.
        AssetBundleLoadOperation* op = m_InProgressOperations[i].get();
        // True means that the operation goes on. With A, B and C in the list and B finished, A
        // stays, C moves to index 1, keep becomes 2 and the resize below cuts the rest.
        if (!op->Update()) continue;
        if (keep != i) m_InProgressOperations[keep] = std::move(m_InProgressOperations[i]);
        ++keep;
    }
    // Drops the list's hold on the finished operations; a handle or a completion that still uses
    // one keeps it alive.
    m_InProgressOperations.resize(keep);
    AssetBundleLoadAssetOperationFull::EndPass();
}

// Requests.

void AssetBundleManager::StartRequest(ABLoadInfo* h, const std::string& path, const std::string& assetname,
                                      bool disableins, bool ispub, eAssetbundleType type, bool isAdditive,
                                      bool sceneNeedLoad, bool loadEmptyBeforeLoad) {
    // The handle is filled in before the manifest check, so that one that ends at once still says
    // what was asked for.
    h->AssetName = assetname;
    h->AssetbundleName = path;
    h->assettype = type;
    h->DisableInstantiate = disableins;
    h->IsPublic = ispub;
    if (!GetManifest(type)) {
        // Its load would never finish: the handle ends now, without a record.
        engine::LogError(kNoManifest + path);
        h->SetDone();
        return;
    }
    // CreatABObject takes a path missing from the in-use list as a bundle closed during the load,
    // so the path must be entered before its completion runs.
    AddInUse(path);
    if (IsSceneType(type)) {
        h->opration = LoadLevelAsync(path, assetname, isAdditive, sceneNeedLoad, type, loadEmptyBeforeLoad);
        RunCompletion(CreatLevel(h));
    } else {
        // The operation is stored before the completion starts, because the completion reads it
        // from the handle.
        h->opration = LoadAssetAsync(path, assetname, type);
        RunCompletion(CreatABObject(h));
    }
}

void AssetBundleManager::QueueRequest(ABLoadInfo* h, const std::string& path, const std::string& assetname,
                                      bool disableins, bool ispub, eAssetbundleType type, bool isAdditive,
                                      bool sceneNeedLoad) {
    h->AssetName = assetname;
    h->AssetbundleName = path;
    // A waiting handle has no operation; UpdatePrepares supplies it when the request's turn comes.
    h->opration.reset();
    // These two are kept on the handle because the queue entry does not carry them, and
    // UpdatePrepares reads them back from there.
    h->isAdditiveScene = isAdditive;
    h->sceneneedLoad = sceneNeedLoad;
    h->DisableInstantiate = disableins;
    h->IsPublic = ispub;
    h->assettype = type;
    PrepareInfo info;
    info.path = path;
    info.assetname = assetname;
    info.disableins = disableins;
    info.ispub = ispub;
    info.assettype = type;
    // The queue refers to the caller's handle and does not copy it, so the handle has to stay
    // allocated until the entry is taken out.
    info.abInfo = h;
    m_PrepareProgressInfos.push_back(std::move(info));
}

// The common entry of the Creat functions below. It returns null for an empty asset name or when
// the resource panel takes over. A handle that is returned may already be done without a record,
// so callers must check both.
ABLoadInfo* AssetBundleManager::CreatAB(const std::string& path, const std::string& assetname, bool disableins,
                                        bool ispub, eAssetbundleType type, bool isAdditive, bool sceneNeedLoad,
                                        bool loadEmptyBeforeLoad) {
    if (assetname.empty()) {
        engine::LogError("assetname can not be empty");
        return nullptr;
    }
    if (LoadConfigManager::ResourceslistContainer)
        LoadResPanelState::backGroundDownloadRes_s_IsOpen = type == eAssetbundleType::UIPanel || type == eAssetbundleType::Scene;
    // UI assets, panels and map scenes start at once whatever the load; Normal assets, UI scenes
    // and step scenes start only while the running operations are below the limit.
    const bool startNow = type == eAssetbundleType::UI || type == eAssetbundleType::UIPanel ||
                          type == eAssetbundleType::Scene ||
                          static_cast<int>(m_InProgressOperations.size()) < AssetbundleConst::max_downloadingprogress_num;
    if (!SectionUpdateManager::EnableDynamicDownloadResFile || SectionUpdateManager::IsResInLocal(path)) {
        ABLoadInfo* h = ABLoadInfo::Allocate(path);
        if (startNow) StartRequest(h, path, assetname, disableins, ispub, type, isAdditive, sceneNeedLoad, loadEmptyBeforeLoad);
        else QueueRequest(h, path, assetname, disableins, ispub, type, isAdditive, sceneNeedLoad);
        return h;
    }
    // With this flag set, a missing bundle is not fetched here: the resource panel is told of it
    // and the caller gets no handle.
    if (LoadResPanelState::backGroundDownloadRes_s_IsOpen) {
        SectionUpdateManager::ResourcePanelControl(assetname, "", 0, eAssetbundleType::UIPanel);
        return nullptr;
    }
    SecondDownLoadMannager* second = SecondDownLoadMannager::Instance();
    // The path is checked before it is joined to the local folder, since the download is given
    // that joined path as its target.
    if (!second || !SafeBundleName(path)) {
        engine::LogError("bundle not on the device and no way to fetch it: " + path);
        ABLoadInfo* h = ABLoadInfo::Allocate(path);
        h->AssetName = assetname;
        h->assettype = type;
        h->SetDone();
        return h;
    }
    // The caller gets this handle at once and it stays unfinished during the download. The
    // callbacks below hold it by pointer, so it must stay allocated until one of them has run.
    ABLoadInfo* h = ABLoadInfo::Allocate(path);
    h->AssetName = assetname;
    h->assettype = type;
    auto data = std::make_shared<SecondDownLoadFileData>(
        path, AssetbundlePath::GetServerAssetbundlePath(path),
        AssetbundlePath::disposeResUrl(BackGroundDownLoad::LocalAssetsPath() + path),
        [h, path, assetname, disableins, ispub, type, isAdditive, sceneNeedLoad, loadEmptyBeforeLoad] {
            // The manager is looked up on arrival because the one that made the request may be
            // gone; with none present, the handle ends without a record.
            AssetBundleManager* m = Instance();
            if (!m) {
                h->SetDone();
                return;
            }
            // Decided afresh on arrival, as the number of running operations may have changed
            // during the download.
            const bool now = type == eAssetbundleType::UI || type == eAssetbundleType::UIPanel ||
                             type == eAssetbundleType::Scene ||
                             static_cast<int>(m_InProgressOperations.size()) < AssetbundleConst::max_downloadingprogress_num;
            if (now) m->StartRequest(h, path, assetname, disableins, ispub, type, isAdditive, sceneNeedLoad, loadEmptyBeforeLoad);
            else m->QueueRequest(h, path, assetname, disableins, ispub, type, isAdditive, sceneNeedLoad);
        });
    // A download that fails for good ends the request without a record instead of leaving it waiting.
    data->failAction = [h] { h->SetDone(); };
    second->addDileData(std::move(data));
    return h;
}

// This and the following wrappers choose the path builder and the type. d goes on as disableins,
// which hands out the asset itself instead of an instance; p goes on as ispub, which keeps the
// record listed and its bundle referenced. The closing false, true, false are scene options that
// an asset load does not read.
ABLoadInfo* AssetBundleManager::CreateModelABWithName(const std::string& m, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetModelAssetbundlePath(m), m, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreateModelParticleABWithName(const std::string& m, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetModelParticleAssetbundlePath(m), m, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreateAudio(const std::string& s, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetAudioAssetbundlePath(s), s, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatParticleAB(const std::string& e, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetParticleAssetbundlePath(e), e, d, p, eAssetbundleType::Normal, false, true, false);
}
// The UI type reads the UI manifest and starts without waiting for a free operation slot.
ABLoadInfo* AssetBundleManager::CreatAtlasFontAB(const std::string& n, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetUIPrefabAssetbundlePath(n), n, d, p, eAssetbundleType::UI, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreateAnimatorControllerABWithName(const std::string& m, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetAnimatorControllerAssetbundlePath(m), m, d, p, eAssetbundleType::Normal, false, true, false);
}
// An empty asset name means that the asset is called like the panel. As a UIPanel it takes its
// dependencies from the panel helper.
ABLoadInfo* AssetBundleManager::CreatePanel(const std::string& panel, const std::string& assetName, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetPanelPrefabAssetbundlePath(panel), assetName.empty() ? panel : assetName, d, p,
                   eAssetbundleType::UIPanel, false, true, false);
}
// Kept by its public record: the asset is referenced without an instance and its bundle reference
// is not given back after loading. The name is not entered in ReleaseWhiteList here.
ABLoadInfo* AssetBundleManager::CreatePersistentUIAtlas(const std::string& n) {
    return CreatAB(AssetbundlePath::GetUIPrefabAssetbundlePath(n), n, true, true, eAssetbundleType::UIPanel, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreateTTFFont(const std::string& f, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetTTFFontAssetbundlePath(f), f, d, p, eAssetbundleType::UI, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatTexture(const std::string& t, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetUITextureAssetbundlePath(t), t, d, p, eAssetbundleType::UI, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatScene(const std::string& s, bool add, bool d, bool p, bool needLoad, bool empty) {
    return CreatAB(AssetbundlePath::GetSceneAssetbundlePath(s), s, d, p, eAssetbundleType::Scene, add, needLoad, empty);
}
namespace {
std::string LowerText(std::string s) {
    // The unsigned parameter matters: std::tolower is undefined for a negative value, which a
    // plain char above 0x7F can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace
ABLoadInfo* AssetBundleManager::CreatUIScene(const std::string& s, bool add, bool d, bool p, bool needLoad) {
    // The bundle's path is built from the lower-case name, while the scene inside it is asked for
    // with its case unchanged.
    return CreatAB(AssetbundlePath::GetSceneAssetbundlePath(LowerText(s)), s, d, p, eAssetbundleType::UIScene, add, needLoad, false);
}
ABLoadInfo* AssetBundleManager::CreatUIStepScene(const std::string& s, bool add, bool d, bool p, bool needLoad) {
    // Differs from CreatUIScene in its dependencies: this type takes the manifest's full list
    // instead of the panel helper's.
    return CreatAB(AssetbundlePath::GetSceneAssetbundlePath(LowerText(s)), s, d, p, eAssetbundleType::UIStepScene, add, needLoad, false);
}
ABLoadInfo* AssetBundleManager::CreatScenePrefabs(const std::string& n, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetScenePrefabAssetbundlePath(n), n, d, p, eAssetbundleType::Normal, false, true, false);
}
// The one prefab creator whose asset name is given apart from the bundle's. It makes an instance
// and keeps the bundle referenced through a public record.
ABLoadInfo* AssetBundleManager::CreateDynamicScenePrefab(const std::string& prefabName, const std::string& assetname) {
    return CreatAB(AssetbundlePath::GetScenePrefabAssetbundlePath(prefabName), assetname, false, true,
                   eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatCutscene(const std::string& n, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetCutsceneABPath(n), n, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatShaderV(const std::string& n, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetShaderVAssetbundlePath(n), n, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatShader(const std::string& n, bool d, bool p) {
    return CreatAB(AssetbundlePath::GetShaderAssetbundlePath(n), n, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreateSharedRes(const std::string& path, bool d, bool p) {
    // The path serves as the asset name too, and no path builder is applied.
    return CreatAB(path, path, d, p, eAssetbundleType::Normal, false, true, false);
}
ABLoadInfo* AssetBundleManager::CreatsceneModel(const std::string& n) {
    // Hands out the asset without an instance and not as public, so the load's bundle reference is
    // given back as soon as the asset is taken.
    return CreatAB(AssetbundlePath::GetSceneModelAssetbundlePath(n), n, true, false, eAssetbundleType::Normal, false, true, false);
}

engine::Routine AssetBundleManager::CreatABObject(ABLoadInfo* h) {
    // This local pointer keeps the operation alive over the wait, since Update drops its own when
    // the operation finishes.
    std::shared_ptr<AssetBundleLoadOperation> op = h->opration;
    if (op) co_await op;
    auto* assetOp = dynamic_cast<AssetBundleLoadAssetOperation*>(op.get());
    engine::AssetPtr asset = assetOp ? assetOp->GetAsset() : nullptr;
    // The bundle may have been closed while this routine waited, so a loaded asset alone is not
    // enough: its path must still be in use.
    if (!InUse(h->AssetbundleName) || !assetOp || !asset) {
        // The operation has logged a bundle or asset that failed; a bundle closed under a
        // finished load is logged here.
        if (asset) engine::LogError(h->AssetbundleName + " was closed while " + h->AssetName + " was loading");
        OnAssetLoadFail(h, 0);
        co_return;
    }
    LoadedAssetOjbect* rec = LoadedAssetOjbect::Allocate(h->AssetName, h->AssetbundleName, nullptr,
                                                         AssetBundles::eAssetObjectSpawnType::None);
    if (h->DisableInstantiate) {
        rec->asset = asset;
        rec->eAssetObjectSpawnType = AssetBundles::eAssetObjectSpawnType::Reference;
    } else {
        // The record keeps the asset beside its instance. If no instance could be made, this is
        // logged and the handle still gets its record, so users must check the instance.
        rec->instance = InstantiateAsset(asset);
        rec->asset = asset;
        rec->eAssetObjectSpawnType = AssetBundles::eAssetObjectSpawnType::Instantiate;
        if (!rec->instance) engine::LogError("not an object template: " + h->AssetbundleName + "/" + h->AssetName);
    }
    // Set before the handle is marked done, so that whoever sees it done also finds the record.
    h->AssetOjbect = rec;
    // A public record holds the load's references until its target is gone or it is removed. Any
    // other gives them back now, which closes the bundle if nobody else uses it; the first false
    // after the name is force, the second leaves unloadTrue off.
    if (h->IsPublic) m_LoadedAssetObjectList.push_back(rec);
    else UnloadAssetBundle(h->AssetbundleName, false, false, false);
    h->SetDone();
}

engine::Routine AssetBundleManager::CreatLevel(ABLoadInfo* h) {
    std::shared_ptr<AssetBundleLoadOperation> op = h->opration;
    if (op) co_await op;
    h->SetDone();
    // UI scenes give their bundle back once loaded. A map scene keeps its references here, so its
    // bundle stays open until someone unloads it.
    if (h->assettype == eAssetbundleType::UIScene || h->assettype == eAssetbundleType::UIStepScene)
        UnloadAssetBundle(h->AssetbundleName, false, false, false);
}

void AssetBundleManager::OnAssetLoadFail(ABLoadInfo* h, int) {
    h->SetDone();
    h->AssetOjbect = nullptr;
    // The failed load had taken references on the bundle and its dependencies; those that did open
    // would otherwise stay open.
    UnloadAssetBundle(h->AssetbundleName, false, false, false);
    // A bundle that never opened is not closed by the unload: it leaves the in-use list here.
    if (!IsOpen(h->AssetbundleName) && !m_DownLoadingAssetBundles.count(h->AssetbundleName))
        RemoveInUse(h->AssetbundleName);
}

// Gives back the bundles of public records whose target is gone. Such a record stands for one
// load, so it releases one reference on its bundle and on each recorded dependency.
void AssetBundleManager::CheckLoadedAssetObjectInfos() {
    auto& list = m_LoadedAssetObjectList;
    size_t keep = 0;
    // One pass that keeps the order of the records that stay.
    for (size_t i = 0; i < list.size(); ++i) {
        LoadedAssetOjbect* r = list[i];
        if (!r->TargetGone()) {
            list[keep++] = r;
            continue;
        }
        // The cache is told before the record is released, because the record may be handed out
        // again for another asset.
        if (ObjectCacheManager* cache = ObjectCacheManager::Instance()) cache->RemoveAssetInPerCache(r->AssetName, r);
        UnloadAssetBundle(r->AssetbundleName, false, true, false);
        LoadedAssetOjbect::Release(r);
    }
    // The list is cut to the records kept; the slots behind them hold stale pointers by now.
    list.resize(keep);
}

// Gives back a public record's references and takes it off the list. The references go before the
// list is searched, so a false result for an unlisted record still means that they were dropped;
// call it once per record.
bool AssetBundleManager::RemoveLoadedAssetOjbect(LoadedAssetOjbect* r, bool release) {
    if (!r) return false;
    if (r->TargetGone())
        if (ObjectCacheManager* cache = ObjectCacheManager::Instance()) cache->RemoveAssetInPerCache(r->AssetName, r);
    UnloadAssetBundle(r->AssetbundleName, false, true, false);
    if (release) r->Release();
    // Compares the pointer itself: two records of the same asset are separate entries, each with
    // its own reference.
    auto it = std::find(m_LoadedAssetObjectList.begin(), m_LoadedAssetObjectList.end(), r);
    if (it == m_LoadedAssetObjectList.end()) {
        engine::LogError("not found asset in m_LoadedAssetObjectList:" + r->AssetbundleName);
        return false;
    }
    m_LoadedAssetObjectList.erase(it);
    return true;
}

}  // namespace AssetBundles
