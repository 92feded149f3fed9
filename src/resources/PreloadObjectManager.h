#pragma once
// The start-up preloader on an object of the update scene (it survives scene loads). Started
// by the hot-fix layer once the update steps are done, it brings in the scene-model data, the
// language database, the config tables, both bundle manifests, the shared bundles, warmed-up
// shaders, the UI atlases, fonts and textures, the loading panel and the additive "Map"
// scene, reports its progress and calls the done action once. A preload that cannot finish
// is reported to the load-error watchdog instead of waiting silently. Afterwards it serves
// the preloaded atlases and the map-scene reload.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

class DataBase;
class ObjectCacheManager;
class UIAtlas;
class UIFont;
namespace engine {
class GameObject;
class Shader;
class Texture2D;
}  // namespace engine
namespace AssetBundles {
class AssetBundleManager;
}

struct PreLoadShaderInfo {
    int ShaderModeType = 0;
    std::string ShaderName;
};

struct PreloadFont {
    std::shared_ptr<UIFont> font;
    bool IsDynamicFont = false;
};

// An atlas fetched ahead under its name (a serialisable record; templates may list them).
struct PreDownloadAtlas {
    std::string Name;
    std::shared_ptr<UIAtlas> atlas;
};

class PreloadObjectManager : public engine::Behaviour {
public:
    PreloadObjectManager();
    ~PreloadObjectManager() override;

    // The preload manager, or null.
    static PreloadObjectManager* Instance();
    static inline bool preloadOver = false;
    // How long the preload may take before the watchdog reports it (game seconds).
    static constexpr float kPreloadTimeout = 120.0f;

    engine::Ref<engine::GameObject> DataObj;
    std::shared_ptr<DataBase> database;
    bool ShaderWarmUpOver = false;
    bool LoadCfgOver = false;
    // Scene-configured.
    std::vector<std::string> WarmUpShaderVariantNames;
    std::vector<std::string> SharedResNames;
    std::vector<std::string> allAtlasNames;  // the atlas slots, by name
    std::vector<std::string> allFontNames;   // the font slots, by name ("dyn:" prefix marks a dynamic font)
    std::vector<std::string> allTextureNames;
    std::vector<PreLoadShaderInfo> allPreloadShader;
    std::string AllSceneModelDataName;

    std::vector<std::shared_ptr<UIAtlas>> allAtlas;
    std::vector<PreloadFont> allFonts;
    std::vector<std::shared_ptr<engine::Texture2D>> allTexture;
    std::map<int, std::shared_ptr<engine::Shader>> allShader;
    engine::Ref<engine::GameObject> festivaAlllData;
    ObjectCacheManager* objectCacheMgr = nullptr;
    std::function<void()> _cacheDoneAction;
    bool isAllUIDownLoadedOver = false;
    bool loadMapSceneDone = false;
    bool isPreloadLoadingPadAndBagItemDone = false;
    bool hasReplaceList = false;
    std::vector<std::string> needReplaceUIList;
    int replaceUIPrefabLoadingCount = 0;
    // Set once a failure was reported, so it is reported once.
    bool failureReported = false;

    void StartPreloadObject(std::function<void()> doneAction);
    std::shared_ptr<UIAtlas> GetPreloadUI(const std::string& atlasName) const;
    std::shared_ptr<engine::Shader> GetShaderByType(int type) const;
    bool IsAllUIDownLoadedOver();
    // Loads the scene "Map" additively and ends when the load is done.
    static engine::Routine LoadMapScene();
    // The routine's own steps; its starter above carries the patch slot.
    static engine::Routine LoadMapSceneSteps();
    void User_Dot();
    ObjectCacheManager* ObjectCacheManager_() const;
    AssetBundles::AssetBundleManager* Assetbundmenew() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The steps, each a routine of this preloader.
    engine::Routine _StartPreloadObject();
    engine::Routine PreLoadSceneModel();
    engine::Routine DownLoadDatabase();
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine DownLoadDatabaseSteps();
    engine::Routine InitializeAssetbundleNew();
    engine::Routine _LoadSharedRes();
    engine::Routine InitialShader();
    engine::Routine PreloadLoadingPadAndBagItem();
    engine::Routine IECreatePrefabAssetbundle(std::string uiName, int index, bool font);
    void WarmUpShader();
    void PreloadUIPrefabWhenEnableMutiLanguage();
    void PreloadDynamicUI();

private:
    void AddProgress(float add, const char* label);
    void ReportFailure(const std::string& reason);
};
