#pragma once
// The one owner of what the current map looks like: its 3D scene or its texture map, the
// release of the previous one, the scene's configuration, low-memory substitutes, UI scenes,
// the map's scene effects and dynamic triggers, and the ground queries every placement uses.
// A behaviour on the game manager's root object.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "world/scene/SceneEffect.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainWorldItem.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Transform;
class Asset;
class Texture2D;
}
class TerrainEffectManager;
class UiSceneManagerBase;
class TerrainTriggerManager;
class TerrainWorldConfig;
class FestivaAlllData;
class SceneSkinData;
struct T_base_map;

enum class eSceneTerrainType : int32_t { None = 0, Texture = 1, Terrain = 2 };
enum class eSceneCameraEffectType : int32_t { None = 0, Snow = 1, Rain = 2 };

// The task items and the task scene triggers are the manager's own parts (its bases).
class TerrainWorldManager : public engine::Behaviour, public TerrainTaskItems, public TaskSceneTriggers {
public:
    static constexpr int kGroundLayer = 22;
    static constexpr int groundLayer = 1 << kGroundLayer;

    TerrainWorldManager();
    ~TerrainWorldManager() override;

    // The one terrain world manager (the game reaches it as GameManager.terrainWorldManager).
    static TerrainWorldManager* Instance();
    // The world's directional light (null before the world is up; the main player's world sets
    // it at start-up).
    static inline std::function<engine::Ref<engine::GameObject>()> DirLight;

    eSceneTerrainType CurSceneTerrainType = eSceneTerrainType::None;
    int32_t CurTerrainSceneMapID = 0;
    int32_t CurTextureSceneMapID = 0;
    engine::Ref<engine::GameObject> terrainRootGo;
    engine::Ref<TerrainWorldConfig> terrainConfig;
    std::unique_ptr<TerrainEffectManager> TerrainEffectMgr;
    std::unique_ptr<TerrainTriggerManager> TerrainTriggerMgr;
    // The manager's own parts under the names its users reach them by; held, not owned.
    template <class Part>
    using OwnPart = std::unique_ptr<Part, void (*)(Part*)>;
    // The task and gathering items of the loaded scene.
    OwnPart<TerrainTaskItems> TaskItems{this, [](TerrainTaskItems*) {}};
    // The task scene triggers of the main missions.
    OwnPart<TaskSceneTriggers> SceneTriggers{this, [](TaskSceneTriggers*) {}};
    inline static bool isInitlowMemoryLandDic = false;
    inline static std::optional<std::map<std::string, std::string>> lowMemoryLandDic;
    bool m_isError = false;
    std::vector<std::string> allLoadedUIScene;
    // The scene camera effect of the current map (the camera manager shows it).
    eSceneCameraEffectType sceneCameraEffect = eSceneCameraEffectType::None;
    // The scene that is loaded under the map's name (a low-memory substitute may differ).
    std::string loadedSceneName;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Map scenes.
    engine::Routine LoadMap(int32_t mapId, bool hide);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine LoadMapSteps(int32_t mapId, bool hide);
    engine::Routine ReleaseTerrianRes(bool landresChange, int32_t newMapID);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine ReleaseTerrianResSteps(bool landresChange, int32_t newMapID);
    void UnLoadCurrentScene(int32_t curmapID, int32_t newMapID);
    void UnLoadAllScene();
    void UnloadScene(const std::string& sceneName, bool OnlySelf);
    engine::Routine LoadScene(std::string sceneName, float processMin, float processMax, bool hide);
    engine::Routine LoadScene(std::string sceneName, std::function<void(const std::string&)> act);
    engine::Routine LoadSceneSteps(std::string sceneName);
    engine::Routine LoadSceneSteps(std::string sceneName, std::function<void(const std::string&)> act);
    static bool CheckMapIsTextureMap(int32_t mapID);
    void LoadTerrainObject(int32_t mapId);
    void ReleaseTerrainGo();
    void ShowHide3DTerrain(bool flag);
    // The placeholder items stand until their mission is reached.
    void SetAllBlank();
    void ControlSceneParticle(int level);
    void ControlWaterEffect(int level);
    // The loaded scene's culling distances on the rig's main camera, or every layer back to 1000.
    void AddCameraCullingDistance();
    void RemoveCameraCullingDistacne();
    void ControlFogEndDis(float percent);
    void InitLowMemoryLandDic();
    std::string GetFestivalName();
    // The festival skin of a scene (empty without the preload manager's skin data or a skin).
    std::string GetSkinNameBySceneName(const std::string& festivalName, const std::string& sceneName);
    void LoadMapCameraEffect(int32_t mapID);
    void LoadSceneBloomParam();
    void SetDirLightRotation();
    // A festival skin model has loaded: its objects join the map.
    void LoadSucceed(engine::Ref<engine::GameObject> sceneModel);
    void LoadSceneSkin(engine::Ref<engine::GameObject> obj, engine::Ref<SceneSkinData> sceneSkin);
    void MapChangeInitPanel();
    void Dispose();

    // The fishing target a fisher at pos faces (the scene's nearest); none without the scene's
    // configuration or targets.
    engine::Ref<engine::Transform> GetFishLookAtTager(engine::Vector3 pos) const;
    // The scene's own fishing target (its first), none as above.
    engine::Ref<engine::Transform> GetFishLookAtTager() const;

    // Texture maps.
    // The map picture's load callback: the map id, what was loaded and the picture's name.
    void TextureMapLoadOver(int32_t id, std::shared_ptr<engine::Asset> obj, std::string name);
    void Show2DTerrain(std::shared_ptr<engine::Texture2D> tex, int32_t width, int32_t height, engine::Vector2 inipos);
    void Hide2DTerrain();
    // Top-down view over a texture map (true) or the normal 3D view (false); needs the camera rig.
    void ChangeMainCameraTerrainState(bool to2DCamera);

    // UI scenes and the map-change UI signals.
    using UISceneAct = std::function<void(engine::Ref<UiSceneManagerBase>, const std::string&)>;
    engine::Routine LoadUIScene(std::string sceneName, engine::Ref<UiSceneManagerBase> uiBase, UISceneAct act);
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine LoadUISceneSteps(std::string sceneName, engine::Ref<UiSceneManagerBase> uiBase, UISceneAct act);
    void UnloadUIScene(const std::string& sceneName);
    // Once a UI scene's unload is done: records of loaded assets whose objects went with it are
    // dropped, and a low-memory device unloads what nothing uses any more.
    static engine::Routine AfterUIUnload(std::shared_ptr<engine::AsyncOperation> op);
    void ClaenUIScene();
    void LoadUIObject();

    // Scene effects and dynamic triggers.
    using EffectLoaded = std::function<void(int guid, engine::Ref<engine::GameObject> go)>;
    static int32_t AddDynamicTerrianEffect(const std::string& particleName, EffectLoaded loadSuccessCallBack);
    static void DestroyDynamicTerrianEffect(int32_t guid);
    // The effect entity ended without an object (its asset did not load).
    static bool EffectGone(int32_t guid);
    // In place of the entity manager's particle effects (tests).
    inline static std::function<int32_t(const std::string&, EffectLoaded)> effectSpawner;
    inline static std::function<void(int32_t)> effectDestroyer;
    void AddTerrainEffect(const std::string& particleName, const std::vector<engine::Vector3>& poss,
                          const std::vector<std::string>* name_, eSceneEffectType sceneEffectType);
    void AddSingleTerrainEffect(const std::string& particleName, eSceneEffectType sceneEffectType,
                                engine::Vector3 poss, const std::string& name_);
    void AddSceneDynamicParticle(int32_t mapID);
    void AddSceneDynamicTrigger(int32_t mapId);
    void AddSingleDynamicTriggerByID(int32_t triggerId);
    void RemoveSingleDynamicTriggerByID(int32_t triggerId);
    void RemoveTerrainEffect();
    void RemoveTerrainEffectByType(eSceneEffectType type);
    void RemoveDynamicTrigger();
    // The map id the map change hands over is not needed: every home entry effect is placed again.
    void ResetHomeEntryHeight(int mapID);

    // Ground queries (world positions).
    static engine::Vector3 RaycastPos(engine::Vector3 pos);
    static engine::Vector3 JumpRayCast(engine::Vector3 pos);
    static engine::Vector3 RaycastHeight(engine::Vector3 pos, int layer, float baseHeight);
    static bool RayCastOnGround(engine::Vector3 pos);

private:
    engine::Routine Load3DTerrain(const T_base_map* info);
    engine::Routine Load2DTerrain(const T_base_map* info);
    engine::Ref<FestivaAlllData> festivaAlllData_;
    bool textureLoadOver_ = false;
};
