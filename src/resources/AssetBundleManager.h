#pragma once
// The game's bundle manager: opens bundle files with their dependencies (from the data folder,
// else the package, else the resource server through the second download), counts the users
// of every open bundle and closes it with the last, throttles file opens (30) and asset loads
// (5), remembers failures, and serves the per-kind asset requests with pooled handles. Its
// bookkeeping is static: it outlives the game manager's root object when the game returns to
// the update step. A component on that root object; main thread only.
#include <deque>
#include <memory>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/bundles/AssetBundleLoadOperation.h"
#include "resources/bundles/AssetbundlePath.h"

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleManifest;
}  // namespace engine

namespace AssetBundles {

class LoadedAssetBundle {
public:
    std::shared_ptr<engine::AssetBundle> m_AssetBundle;
    int m_ReferencedCount = 0;
    static LoadedAssetBundle* Allocate(std::shared_ptr<engine::AssetBundle> bundle);
    static void Release(LoadedAssetBundle* record);
};

class AssetBundleCreatingRequest {
public:
    std::shared_ptr<engine::AssetBundleCreateRequest> createRequest;
    int m_ReferencedCount = 0;
    static AssetBundleCreatingRequest* Allocate(std::shared_ptr<engine::AssetBundleCreateRequest> request);
    static void Release(AssetBundleCreatingRequest* record);
};

class AssetBundleManager : public engine::Behaviour {
public:
    AssetBundleManager();
    ~AssetBundleManager() override;

    // The manager component of the game manager's root, or null.
    static AssetBundleManager* Instance();

    static inline bool LoadAssetbundleFromPersistPath = true;
    static inline std::string m_BaseDownloadingURL;
    static inline std::shared_ptr<engine::AssetBundleManifest> m_AssetBundleManifest;
    static inline std::shared_ptr<engine::AssetBundleManifest> m_UIAssetbundleManifest;
    static inline std::unordered_map<std::string, LoadedAssetBundle*> m_LoadedAssetBundles;
    static inline std::unordered_map<std::string, AssetBundleCreatingRequest*> m_DownLoadingAssetBundles;
    static inline std::unordered_map<std::string, std::string> m_DownloadingErrors;
    static inline std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    static inline std::unordered_map<std::string, std::vector<std::string>> m_Dependencies;
    static inline std::vector<std::string> m_curABLoadInfoList;
    static inline std::vector<LoadedAssetOjbect*> m_LoadedAssetObjectList;
    static inline std::vector<std::string> ReleaseWhiteList;
    static inline std::vector<std::string> UseInDyAndStcPanelAtlases;
    static inline std::deque<PrepareInfo> m_PrepareProgressInfos;
    static inline std::deque<std::string> m_PrepareDownloadWWWs;
    static inline std::vector<std::string> needWaitLoadDependenciesRes;
    // Per dependency still downloading: the references the requests for it took meanwhile,
    // each opened when it arrives (a bundle released early must not close it under another).
    static inline std::map<std::string, int> waitingDependencyRefs;
    static inline int NeedWaitLoadDependenciesCount = 0;
    static inline std::vector<std::string> sceneDependenciesList;

    // Manifests.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(eAssetbundleType type);
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(const std::string& manifestName,
                                                                        eAssetbundleType type);
    static void SetSourceAssetBundleDirectory();
    // The manifest a type reads (none before it is loaded); every request asks, so no copy.
    static const std::shared_ptr<engine::AssetBundleManifest>& GetManifest(eAssetbundleType type);
    static void SetManifest(std::shared_ptr<engine::AssetBundleManifest> manifest, eAssetbundleType type);

    // Opening and closing.
    static void LoadAssetBundle(const std::string& name, bool isLoadingAssetBundleManifest, eAssetbundleType type);
    static bool LoadAssetBundleInternal(const std::string& name, bool isLoadingAssetBundleManifest,
                                        eAssetbundleType type, bool ignorePrepare);
    static void LoadDependencies(const std::string& name, eAssetbundleType type);
    static std::string GetOriginAssetbundleName(const std::string& name);
    static void ChangeLowMemoryTexturePath(std::vector<std::string>& names);
    static bool AddDownloadPrepareInfo(const std::string& name, bool isLoadingAssetBundleManifest, eAssetbundleType type);
    static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& name,
                                                                         const std::string& sceneName, bool isAdditive,
                                                                         bool sceneNeedLoad, eAssetbundleType type,
                                                                         bool loadEmptyBeforeLoad);
    static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetAsync(const std::string& name,
                                                                             const std::string& assetName,
                                                                             eAssetbundleType type);
    // The open bundle once it and its dependencies are ready; error gets a recorded failure.
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name, bool forUnload, std::string& error,
                                                   bool isScene);
    static bool UnloadAssetBundle(const std::string& name, bool force, bool unloadTrue, bool onlySelf);
    static bool UnloadAssetBundleInternal(const std::string& name, bool force, bool unloadTrue);
    static void UnloadDependencies(const std::string& name, bool force, bool unloadTrue);
    static void ReleaseAllAssetbundles();
    static void MakeAssetbundlePersistent(const std::string& name);
    static bool RemovePersistentAssetbundleName(const std::string& name);
    static bool CommonUseInDyAndStcpanel(const std::string& name);
    static void SetUseInDyAndStcPanelAtlases(const std::vector<std::string>* names);
    static void downloadFailNeedSolve(const std::string& name);
    static float GetCurLoadingProgress(const std::string& name);
    static std::vector<std::string>* getSceneDependencies(const std::string& name, eAssetbundleType type);
    static void GetSceneDepends(const std::string& name, std::vector<std::string>& list);
    static void CheckStaticRefCount(bool needPrintOut);
    // References held on an open bundle (0 when closed); tests and diagnostics.
    static int RefCount(const std::string& name);
    static bool IsOpen(const std::string& name) { return m_LoadedAssetBundles.count(name) != 0; }
    // Forgets every static record (tests).
    static void ResetForTests();

    // Requests.
    ABLoadInfo* CreatAB(const std::string& path, const std::string& assetname, bool disableins, bool ispub,
                        eAssetbundleType type, bool isAdditive, bool sceneNeedLoad, bool loadEmptyBeforeLoad);
    ABLoadInfo* CreateModelABWithName(const std::string& model, bool disableins, bool ispub);
    ABLoadInfo* CreateModelParticleABWithName(const std::string& model, bool disableins, bool ispub);
    ABLoadInfo* CreateAudio(const std::string& sound, bool disableins, bool ispub);
    ABLoadInfo* CreatParticleAB(const std::string& effect, bool disableins, bool ispub);
    ABLoadInfo* CreatAtlasFontAB(const std::string& name, bool disableins, bool ispub);
    ABLoadInfo* CreateAnimatorControllerABWithName(const std::string& model, bool disableins, bool ispub);
    ABLoadInfo* CreatePanel(const std::string& panel, const std::string& assetName, bool disableins, bool ispub);
    ABLoadInfo* CreatePersistentUIAtlas(const std::string& name);
    ABLoadInfo* CreateTTFFont(const std::string& font, bool disableins, bool ispub);
    ABLoadInfo* CreatTexture(const std::string& texture, bool disableins, bool ispub);
    ABLoadInfo* CreatScene(const std::string& scene, bool isAdditive, bool disableins, bool ispub, bool needLoad,
                           bool loadEmptyBeforeLoad);
    ABLoadInfo* CreatUIScene(const std::string& scene, bool isAdditive, bool disableins, bool ispub, bool needLoad);
    ABLoadInfo* CreatUIStepScene(const std::string& scene, bool isAdditive, bool disableins, bool ispub,
                                 bool needLoad);
    ABLoadInfo* CreatScenePrefabs(const std::string& name, bool disableins, bool ispub);
    ABLoadInfo* CreateDynamicScenePrefab(const std::string& prefabName, const std::string& assetname);
    ABLoadInfo* CreatCutscene(const std::string& name, bool disableins, bool ispub);
    ABLoadInfo* CreatShaderV(const std::string& name, bool disableins, bool ispub);
    ABLoadInfo* CreatShader(const std::string& name, bool disableins, bool ispub);
    ABLoadInfo* CreateSharedRes(const std::string& path, bool disableins, bool ispub);
    ABLoadInfo* CreatsceneModel(const std::string& name);

    // The completions of a request; they run on the shared runner and touch no member of the
    // manager, so that they outlive it.
    engine::Routine CreatABObject(ABLoadInfo* handle);
    engine::Routine CreatLevel(ABLoadInfo* handle);
    static void OnAssetLoadFail(ABLoadInfo* handle, int errorKind);
    static void CheckLoadedAssetObjectInfos();
    static bool RemoveLoadedAssetOjbect(LoadedAssetOjbect* record, bool release);

    // One frame of the queues and operations (the per-frame callback; tests call it by hand).
    void UpdatePrepares();
    void UpdateDownloadPrepares();
    void Update() override;
    void Awake() override;
    void OnDestroy() override;

    static bool InUse(const std::string& path);

private:
    static void AddInUse(const std::string& path);
    static void RemoveInUse(const std::string& path);
    static inline std::unordered_set<std::string> inUse_;
    void StartRequest(ABLoadInfo* handle, const std::string& path, const std::string& assetname, bool disableins,
                      bool ispub, eAssetbundleType type, bool isAdditive, bool sceneNeedLoad, bool loadEmptyBeforeLoad);
    void QueueRequest(ABLoadInfo* handle, const std::string& path, const std::string& assetname, bool disableins,
                      bool ispub, eAssetbundleType type, bool isAdditive, bool sceneNeedLoad);
    std::vector<std::string> keysToRemove;
    int sceneSource_ = 0;
};

namespace AssetBundleHelper {
// The manifest's dependencies of a panel without atlas textures and fonts.
std::vector<std::string> GetUIPanelDependencies(const engine::AssetBundleManifest& manifest, const std::string& name);
ABLoadInfo* CreateModelAB(int modelId, bool disableins, bool ispub, bool uiView);
ABLoadInfo* CreateModeParticlelAB(int modelId, bool disableins, bool ispub, bool uiView);
void UnloadModelAssetbundles(int modelId, bool uiView);
}  // namespace AssetBundleHelper

}  // namespace AssetBundles
