/*
 * Loads, swaps and unloads what a map is shown with, either a 3D scene or a flat map picture, and
 * handles what goes with it: graphics settings, festival skins, weather, UI scenes, effects and
 * ground queries. LoadMap chooses the kind of map. CurSceneTerrainType, CurTerrainSceneMapID and
 * CurTextureSceneMapID record it, and the release and unload methods read them to decide what may
 * stay. A 3D scene can stay loaded behind a picture map, which spares a second load on the way
 * back. Loads are coroutines over several frames, so later steps depend on earlier ones having
 * finished.
 */
#include "world/scene/TerrainWorldManager.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_map_effect.h"
#include "config/tables/T_base_scenefestivalskin.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/io/Settings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "features/team/CServicesTeam.h"
#include "ui/MainGuiEvents.h"
#include "world/scene/MapWorldLinks.h"
#include "resources/AssetBundleManager.h"
#include "resources/DynamicUIManager.h"
#include "resources/PreloadObjectManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UITexture.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/Astar.h"
#include "world/scene/FestivaAlllData.h"
#include "world/scene/SceneSkinData.h"
#include "world/entity/OtherEntityGroups.h"
#include "world/scene/MapManager.h"
#include "world/scene/TerrainEffectManager.h"
#include "world/scene/TerrainLevelItemManager.h"
#include "world/scene/TerrainTriggerManager.h"
#include "world/scene/TerrainWorldItem.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainWorldConfig.h"
#include "world/scene/TextureMapManager.h"
#include "world/scene/WeatherManger.h"

namespace {

// Set in Awake and emptied in OnDestroy, so Instance() gives null outside that span and callers
// have to test it.
engine::Ref<TerrainWorldManager> s_instance;

// Null while the map table is not there or when it lacks the row, so callers have one test for
// both cases.
const T_base_map* MapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

// Without the settings controller the device does not count as low on memory, and scenes keep
// their normal names.
bool LowMemory() {
    const SystemSettingController* s = GameServices::settingController;
    return s && s->IsLowMemorySize;
}

double RealNow() { return engine::Time().realtimeSinceStartup(); }

// Objects still loading into the caches: a map counts as loaded only once they are in.
bool CachesLoading() {
    const ObjectCacheManager* caches = ObjectCacheManager::Instance();
    return caches && caches->cachingObjNum() > 0;
}

// Names from tables and downloads name files: nothing outside the package's scene folder.
bool SafeSceneName(const std::string& name) {
    // The slash test holds the name to a single path part: "maps/city" is refused whatever the
    // path check says of it.
    if (engine::paths::IsSafeRelativeName(name) && name.find('/') == std::string::npos) return true;
    engine::LogError("scene name refused: " + name);
    return false;
}

// With dynamic loading on (the bundles of the phone build), scenes come through the bundle
// manager, so a scene bundle a resource update brought is the one shown. The package build
// (dynamic loading off) reads them from the package's scene folder.
AssetBundles::AssetBundleManager* SceneBundles() {
    const LoginSession* session = LoginSession::instance;
    // Null sends the callers to the package's scene folder, which is also the case before a login
    // session exists.
    if (!session || session->disableDynamicLoadAtlas) return nullptr;
    return AssetBundles::AssetBundleManager::Instance();
}

// Loads the scene additively (the map step's own scene stays) from its bundle or the package;
// *loaded tells whether it came, *started (when given) whether a load was under way at all.
engine::Routine LoadSceneFromSource(std::string sceneName, std::shared_ptr<bool> loaded,
                                    std::shared_ptr<bool> started = nullptr) {
    // The routine hands back no value, so its outcome goes into the shared flags. If the source
    // gives nothing to wait for, both stay false; a load that began and failed leaves started true
    // and loaded false.
    if (AssetBundles::AssetBundleManager* bundles = SceneBundles()) {
        AssetBundles::ABLoadInfo* info = bundles->CreatScene(sceneName, true, true, false, true, false);
        if (!info) co_return;
        if (started) *started = true;
        while (!info->IsDone()) co_await engine::NextFrame{};
        // The outcome is read from the operation before Release gives the record back. The scene
        // counts as loaded only if this is a level load that has a request and neither of the two
        // reports an error.
        auto level = std::dynamic_pointer_cast<AssetBundles::AssetBundleLoadLevelOperation>(info->opration);
        *loaded = level && level->error().empty() && level->m_Request && level->m_Request->error().empty();
        AssetBundles::ABLoadInfo::Release(info);
        co_return;
    }
    auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!op) co_return;
    if (started) *started = true;
    co_await op;
    *loaded = op->error().empty();
}

// The scene's own bundle goes (its dependencies too unless onlySelf); the loaded scene stays.
void UnloadSceneBundle(const std::string& sceneName, bool onlySelf) {
    // Scenes read from the package opened no bundle, so there is nothing to let go then.
    if (SceneBundles())
        AssetBundles::AssetBundleManager::UnloadAssetBundle(AssetBundles::AssetbundlePath::GetSceneAssetbundlePath(sceneName),
                                                            false, false, onlySelf);
}

}  // namespace

CORV_TYPE(TerrainWorldManager, engine::Behaviour);

TerrainWorldManager::TerrainWorldManager()
    : TerrainEffectMgr(std::make_unique<TerrainEffectManager>()),
      TerrainTriggerMgr(std::make_unique<TerrainTriggerManager>()) {}

// Defined here because destroying the two managers held by unique_ptr needs their full types,
// which this file includes.
TerrainWorldManager::~TerrainWorldManager() = default;

TerrainWorldManager* TerrainWorldManager::Instance() {
    CORV_HOTFIX_HOOK(TerrainWorldManager*, "__TerrainWorldManager__get_Instance_TerrainWorldManager__Delegate",
                     nullptr);
    return s_instance.get();
}

void TerrainWorldManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__Awake_Void__Delegate", this);
    // With two managers alive, the one that woke last is the instance.
    s_instance = engine::Ref<TerrainWorldManager>(this);
}

void TerrainWorldManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__OnDestroy_Void__Delegate", this);
    // An older manager destroyed after a newer one woke must not clear the newer one's entry.
    if (s_instance.get() == this) s_instance.reset();
}

void TerrainWorldManager::Update() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__Update_Void__Delegate", this);
    if (TerrainEffectMgr) TerrainEffectMgr->Update();
}

// ---- map scenes ----

bool TerrainWorldManager::CheckMapIsTextureMap(int32_t mapID) {
    CORV_HOTFIX_HOOK(bool, "__TerrainWorldManager__CheckMapIsTextureMap_Int32_Boolean__Delegate", nullptr, mapID);
    const GameConst* gc = GameServices::GameConst;
    // Without the game constants each map counts as a 3D map.
    if (!gc) return false;
    const auto& ids = gc->TextureMapIds();
    return std::find(ids.begin(), ids.end(), mapID) != ids.end();
}

engine::Routine TerrainWorldManager::LoadMap(int32_t mapId, bool hide) {
    CORV_HOTFIX_HOOK(engine::Routine, "__TerrainWorldManager__LoadMap_Int32_Boolean_IEnumerator__Delegate", this, mapId,
                     hide);
    return LoadMapSteps(mapId, hide);
}

// The order matters: the low-memory names must be ready before Load3DTerrain looks one up, and the
// light comes last, when a MainLight brought by the new scene can be found. A map without a row
// loads nothing and also skips the follow and light steps.
engine::Routine TerrainWorldManager::LoadMapSteps(int32_t mapId, bool hide) {
    (void)hide;
    InitLowMemoryLandDic();
    const bool texture = CheckMapIsTextureMap(mapId);
    const T_base_map* info = MapRow(mapId);
    if (!info) {
        engine::LogErrorF("LoadMap: map {} has no row", mapId);
        co_return;
    }
    if (texture) co_await Load2DTerrain(info);
    else co_await Load3DTerrain(info);
    // Following a team leader does not go on into instance-like maps, and comes back elsewhere.
    if (MapWorldLinks::PlayerExists()) {
        // Types 2, 3, 4 and 17 send 0 if the player is following at that moment; other types send
        // 1 if the player is a follower. Without a player neither is sent.
        const int32_t t = info->TYPE;
        if (t == 2 || t == 3 || t == 4 || t == 17) {
            if (MapWorldLinks::PlayerFollowing()) CServicesTeam::SendFollowSelf(0);
        } else if (MapWorldLinks::IsFollower && MapWorldLinks::IsFollower()) {
            CServicesTeam::SendFollowSelf(1);
        }
    }
    SetDirLightRotation();
}

// Loads the map's scene, or keeps the present one when both maps share it. After a load the steps
// build on each other: the bundle goes, the root is found, the level items enter, the caches are
// awaited, and only then is a festival skin asked for.
engine::Routine TerrainWorldManager::Load3DTerrain(const T_base_map* info) {
    const int32_t mapId = info->MAP_ID;
    const std::string mininame = info->MININAME;
    CurSceneTerrainType = eSceneTerrainType::Terrain;
    if (CurTerrainSceneMapID != 0) {
        const T_base_map* loaded = MapRow(CurTerrainSceneMapID);
        // Maps can share a scene. Going from map 101 to map 102 with the same MININAME changes the
        // id and ends here, so terrainRootGo and terrainConfig stay as they were. An id of 0 means
        // that no 3D scene is kept.
        if (CurTerrainSceneMapID == mapId || (loaded && loaded->MININAME == mininame)) {
            CurTerrainSceneMapID = mapId;
            engine::LogInfo("_load3DTerrain  Success  " + std::to_string(mapId));  // a success, not an error
            co_return;
        }
    }
    CurTerrainSceneMapID = mapId;
    // An error is this load's own: a map whose scene name was empty or refused must not keep
    // every later map from loading its scene.
    m_isError = false;
    co_await engine::NextFrame{};
    engine::LogInfo("----------  begin _load3DTerrain  ----------" + std::to_string(RealNow()));
    // On a low-memory device a listed scene goes by its other name, so "city" becomes
    // "city_simply". From here on the variable scene names what is really loaded, also for the
    // skin lookup.
    std::string scene = mininame;
    if (LowMemory() && lowMemoryLandDic)
        if (auto it = lowMemoryLandDic->find(scene); it != lowMemoryLandDic->end()) scene = it->second;
    // The flag was cleared before the frame was awaited, so it catches an error that another load
    // on this manager raised during that frame. The same test after LoadScene catches this load's
    // own.
    if (m_isError) co_return;
    co_await LoadScene(scene, 0.0f, 1.0f, false);
    co_await engine::NextFrame{};
    // The scene is in, so its own bundle can go; with true the scene itself and the bundle's
    // dependencies stay.
    UnloadScene(scene, true);
    if (m_isError) co_return;
    co_await engine::NextFrame{};
    // Must follow the load, because it finds the scene's root object by name.
    LoadTerrainObject(mapId);
    if (auto* items = TerrainLevelItemManager::Instance()) items->EntryScene(mapId);
    while (CachesLoading()) co_await engine::NextFrame{};
    engine::LogInfo("---------- end _load3DTerrain ----------" + std::to_string(RealNow()));
    const std::string festival = GetFestivalName();
    if (!festival.empty()) {
        const std::string skin = GetSkinNameBySceneName(festival, scene);
        EntityManager* entities = GameServices::Entity;
        // Skins are optional: without one for this scene, or without an entity manager, the map
        // stays as it was loaded.
        if (!skin.empty() && entities) {
            auto data = std::make_shared<SceneModelData>();
            data->ModelName = skin;
            // The model may arrive after this manager is gone. The Ref then yields null and the
            // callback does nothing.
            engine::Ref<TerrainWorldManager> self(this);
            data->LoadAssetSuccessCallBack = [self](int, engine::Ref<engine::GameObject> go) {
                if (TerrainWorldManager* m = self.get()) m->LoadSucceed(go);
            };
            entities->SpawnSceneModel(data);
        }
    }
}

engine::Routine TerrainWorldManager::LoadScene(std::string sceneName, float processMin, float processMax, bool hide) {
    CORV_HOTFIX_HOOK(engine::Routine, "__TerrainWorldManager__LoadScene_String_Single_Single_Boolean_IEnumerator__Delegate",
                     this, sceneName, processMin, processMax, hide);
    // The progress range and the hide flag change nothing here.
    return LoadSceneSteps(std::move(sceneName));
}

// Empties the task tables, loads the scene and fills it for the current mission. m_isError is
// raised for an empty or refused name; a scene that does not load is logged and leaves the flag
// clear.
engine::Routine TerrainWorldManager::LoadSceneSteps(std::string sceneName) {
    engine::LogInfo("LoadScene start" + sceneName + std::to_string(RealNow()));
    TaskItems->CloseItem();
    m_isError = false;
    if (sceneName.empty()) {
        engine::LogError(sceneName + " obj is empty");
        m_isError = true;
        co_return;
    }
    if (!SafeSceneName(sceneName)) {
        m_isError = true;
        co_return;
    }
    auto loaded = std::make_shared<bool>(false);
    co_await LoadSceneFromSource(sceneName, loaded);
    if (!*loaded) {
        engine::LogError("----------->No Scene Resources:" + sceneName);
        co_return;
    }
    // Keeps the name that was really loaded, which may be the low-memory one. UnLoadCurrentScene
    // and UnLoadAllScene unload by it.
    loadedSceneName = sceneName;
    // Needs the scene in place, because new items are set on its ground by a ray. Their models may
    // still be loading, so the SetAllItem below covers what is already in the tables, and PartItem
    // refreshes again when the last model arrives.
    TaskItems->InitItem(TerrainTaskItems::Mission(), sceneName);
    TaskItems->SetAllItem();
    LoadSceneBloomParam();
    WeatherManger* weather = WeatherManger::Instance();
    // Without an enabled weather manager the global darkness is set to 1 here; with one, the value
    // is left alone.
    if (!weather || !weather->enabled()) engine::Shader::SetGlobalFloat("Darkness", 1.0f);
    engine::LogInfo("LoadScene over" + sceneName + std::to_string(RealNow()));
}

engine::Routine TerrainWorldManager::LoadScene(std::string sceneName, std::function<void(const std::string&)> act) {
    CORV_HOTFIX_HOOK(engine::Routine, "__TerrainWorldManager__LoadScene_String_Action_IEnumerator__Delegate", this,
                     sceneName, act);
    return LoadSceneSteps(std::move(sceneName), std::move(act));
}

// The load for callers with a follow-up of their own. It empties the task tables too, but creates
// no new items and does not record loadedSceneName.
engine::Routine TerrainWorldManager::LoadSceneSteps(std::string sceneName, std::function<void(const std::string&)> act) {
    engine::LogInfo("LoadScene start" + sceneName + std::to_string(RealNow()));
    TaskItems->CloseItem();
    m_isError = false;
    if (sceneName.empty()) {
        engine::LogError(sceneName + " obj is empty");
        m_isError = true;
        co_return;
    }
    if (!SafeSceneName(sceneName)) {
        m_isError = true;
        co_return;
    }
    auto loaded = std::make_shared<bool>(false);
    co_await LoadSceneFromSource(sceneName, loaded);
    if (!*loaded) {
        engine::LogError("----------->No Scene Resources:" + sceneName);
        co_return;
    }
    // Called while the scene's bundle is still open, and not at all when the load ended early.
    if (act) act(sceneName);
    // The scene stays; its own bundle goes.
    UnloadScene(sceneName, true);
    engine::LogInfo("LoadScene over" + sceneName + std::to_string(RealNow()));
}

void TerrainWorldManager::UnloadScene(const std::string& sceneName, bool OnlySelf) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__UnloadScene_String_Boolean_Void__Delegate", this, sceneName,
                     OnlySelf);
    // The scene's bundle goes (only its own for a scene that stays loaded; with its dependencies
    // on the full unload, which frees the scene's objects too). Either way the caches the map
    // relied on are let go at once.
    UnloadSceneBundle(sceneName, OnlySelf);
    if (!OnlySelf) {
        // A scene that is not there gives an invalid handle and is passed over.
        if (engine::SceneManager::GetSceneByName(sceneName).IsValid()) engine::SceneManager::UnloadSceneAsync(sceneName);
        // Has to remain the last use of sceneName: UnLoadCurrentScene and UnLoadAllScene can pass
        // loadedSceneName itself, and the reference reads as empty once it is cleared.
        if (loadedSceneName == sceneName) loadedSceneName.clear();
    }
    if (GameServices* gm = GameServices::Instance()) gm->ReleaseMapCacheMemory();
}

// Finds the new scene's root and config and applies the player's settings to them. It looks for
// the root by the map's MININAME, even if the scene was loaded under its low-memory name. For a
// picture map it does nothing.
void TerrainWorldManager::LoadTerrainObject(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__LoadTerrainObject_Int32_Void__Delegate", this, mapId);
    if (CurSceneTerrainType != eSceneTerrainType::Terrain) return;
    const T_base_map* info = MapRow(mapId);
    terrainRootGo = info ? engine::FindObject(info->MININAME) : engine::Ref<engine::GameObject>();
    // Emptied before the root is tested, so a map without a root or config does not go on with the
    // previous map's config.
    terrainConfig = {};
    if (!terrainRootGo) return;
    // The map's root carries it as a rule; a scene that keeps it on another root still has it.
    if (auto cfg = terrainRootGo->GetComponentInChildren<TerrainWorldConfig>()) terrainConfig = cfg;
    else if (auto any = engine::FindObjectOfType<TerrainWorldConfig>()) terrainConfig = any;
    // The player's graphics settings; without the settings controller the low water and the
    // scene's own particle choice (level 3 changes nothing).
    const SystemSettingController* settings = GameServices::settingController;
    // The settings calls come after root and config are found, since each of them does nothing
    // without the config.
    ControlWaterEffect(settings ? settings->Waterlevel() : 0);
    ControlSceneParticle(settings ? settings->ShowSceneParticleLevel() : 3);
    AddCameraCullingDistance();
}

void TerrainWorldManager::AddCameraCullingDistance() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__AddCameraCullingDistance_Void__Delegate", this);
    engine::Camera* cam = MapWorldLinks::MainCamera ? MapWorldLinks::MainCamera() : nullptr;
    if (terrainConfig && cam) terrainConfig->SetCullDistance(cam);
}

void TerrainWorldManager::RemoveCameraCullingDistacne() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveCameraCullingDistacne_Void__Delegate", this);
    engine::Camera* cam = MapWorldLinks::MainCamera ? MapWorldLinks::MainCamera() : nullptr;
    // The removal works without a config object but is tied to having one, so it must run before
    // terrainConfig is emptied, for example by ReleaseTerrainGo.
    if (terrainConfig && cam) TerrainWorldConfig::RemoveCullDistance(cam);
}

void TerrainWorldManager::ReleaseTerrainGo() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ReleaseTerrainGo_Void__Delegate", this);
    engine::LogInfo(" DestroyTerrainObject ");
    if (terrainRootGo) {
        engine::Destroy(terrainRootGo);
        // Root and config are emptied together, so the settings methods, which test them, do
        // nothing until LoadTerrainObject finds new ones.
        terrainRootGo = {};
        terrainConfig = {};
    }
}

void TerrainWorldManager::ShowHide3DTerrain(bool flag) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ShowHide3DTerrain_Boolean_Void__Delegate", this, flag);
}

void TerrainWorldManager::SetAllBlank() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetAllBlank_Void__Delegate", this);
    if (TaskItems) TaskItems->SetAllBlank();
}

engine::Routine TerrainWorldManager::ReleaseTerrianRes(bool landresChange, int32_t newMapID) {
    CORV_HOTFIX_HOOK(engine::Routine, "__TerrainWorldManager__ReleaseTerrianRes_Boolean_Int32_IEnumerator__Delegate",
                     this, landresChange, newMapID);
    return ReleaseTerrianResSteps(landresChange, newMapID);
}

// Clears away what the old map showed. Leaving a 3D map, it acts only if landresChange is set: the
// root is destroyed for another 3D map and kept for a picture map. Going from a picture to a 3D
// map, it hides the picture and sets the camera back. From picture to picture nothing happens
// here.
engine::Routine TerrainWorldManager::ReleaseTerrianResSteps(bool landresChange, int32_t newMapID) {
    co_await engine::NextFrame{};
    const bool toTexture = CheckMapIsTextureMap(newMapID);
    const T_base_map* info = MapRow(newMapID);
    if (CurSceneTerrainType == eSceneTerrainType::Terrain) {
        if (landresChange) {
            if (toTexture) ShowHide3DTerrain(false);
            else ReleaseTerrainGo();
        }
    } else if (CurSceneTerrainType == eSceneTerrainType::Texture && !toTexture) {
        Hide2DTerrain();
        ChangeMainCameraTerrainState(false);
        ShowHide3DTerrain(true);
        // A 3D scene may still be kept behind the picture. With map 101 kept and map 102 next, an
        // equal MININAME keeps the root and a different one destroys it. UnLoadCurrentScene can
        // set the id to 0, and after that this test finds nothing kept.
        if (CurTerrainSceneMapID != 0 && CurTerrainSceneMapID != newMapID) {
            const T_base_map* kept = MapRow(CurTerrainSceneMapID);
            if (!kept || !info || kept->MININAME != info->MININAME) ReleaseTerrainGo();
        }
    }
}

// Unloads the current map's resources unless the next map can use them, and clears the matching
// ids. CurSceneTerrainType is left alone; the next load sets it.
void TerrainWorldManager::UnLoadCurrentScene(int32_t curmapID, int32_t newMapID) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__UnLoadCurrentScene_Int32_Int32_Void__Delegate", this, curmapID,
                     newMapID);
    const T_base_map* cur = MapRow(curmapID);
    const T_base_map* next = MapRow(newMapID);
    if (CurSceneTerrainType == eSceneTerrainType::Texture) {
        CurTextureSceneMapID = 0;
        if (cur) DynamicUIManager::UnLoadDynamicUI(config::ToLowerAscii(cur->MININAME), eUnLoadSource::PanelClose);
        // No 3D scene is kept behind the picture, so dropping the picture was all there was to do.
        if (CurTerrainSceneMapID == 0) return;
        const T_base_map* kept = MapRow(CurTerrainSceneMapID);
        // The next map uses the scene kept behind the picture. The id stays, so Load3DTerrain
        // recognises the scene and skips the load.
        if (CurTerrainSceneMapID == newMapID || (kept && next && kept->MININAME == next->MININAME)) return;
        // The kept map's scene may have loaded under its low-memory name: unload what was loaded.
        if (kept) UnloadScene(loadedSceneName.empty() ? kept->MININAME : loadedSceneName, false);
        CurTerrainSceneMapID = 0;
    } else if (CurSceneTerrainType == eSceneTerrainType::Terrain) {
        // On the way to a picture map the 3D scene and its id stay, which lets a later return go
        // without a new load.
        if (CheckMapIsTextureMap(newMapID)) return;
        if (cur) UnloadScene(loadedSceneName.empty() ? cur->MININAME : loadedSceneName, false);
        // With the id at 0, Load3DTerrain does not take the unloaded scene for one it can keep.
        CurTerrainSceneMapID = 0;
    }
}

// Checks both kinds of map one after the other, not as alternatives, because a 3D scene may be
// loaded behind a picture.
void TerrainWorldManager::UnLoadAllScene() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__UnLoadAllScene_Void__Delegate", this);
    if (CurSceneTerrainType == eSceneTerrainType::Texture && CurTextureSceneMapID != 0) {
        if (const T_base_map* row = MapRow(CurTextureSceneMapID))
            DynamicUIManager::UnLoadDynamicUI(config::ToLowerAscii(row->MININAME), eUnLoadSource::PanelClose);
        CurTextureSceneMapID = 0;
        Hide2DTerrain();
    }
    if (CurTerrainSceneMapID != 0) {
        if (const T_base_map* row = MapRow(CurTerrainSceneMapID))
            UnloadScene(loadedSceneName.empty() ? row->MININAME : loadedSceneName, false);
        CurTerrainSceneMapID = 0;
    }
    // The root goes with its scene, so the references are just emptied. With the type at None,
    // LoadTerrainObject does nothing until a new load sets the type again.
    terrainRootGo = {};
    terrainConfig = {};
    CurSceneTerrainType = eSceneTerrainType::None;
}

engine::Ref<engine::Transform> TerrainWorldManager::GetFishLookAtTager(engine::Vector3 pos) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>,
                     "__TerrainWorldManager__GetFishLookAtTager_Vector3_Transform__Delegate", this, pos);
    return terrainConfig ? terrainConfig->GetFishTager(pos) : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> TerrainWorldManager::GetFishLookAtTager() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__TerrainWorldManager__GetFishLookAtTager_Transform__Delegate",
                     this);
    return terrainConfig ? terrainConfig->GetFishTager() : engine::Ref<engine::Transform>();
}

void TerrainWorldManager::ControlSceneParticle(int level) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ControlSceneParticle_Int32_Void__Delegate", this, level);
    if (terrainRootGo && terrainConfig) terrainConfig->ControlSceneParticleEffect(level);
}

void TerrainWorldManager::ControlWaterEffect(int level) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ControlWaterEffect_Int32_Void__Delegate", this, level);
    if (terrainRootGo && terrainConfig) terrainConfig->ShowWater(level);
}

void TerrainWorldManager::ControlFogEndDis(float percent) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ControlFogEndDis_Single_Void__Delegate", this, percent);
    if (!terrainRootGo || !terrainConfig) return;
    // The fog never ends nearer than 10: a scene distance of 200 gives 100 at 0.5, but at 0.02 the
    // result of 4 is raised to 10.
    engine::RenderSettings::fogEndDistance = std::max(10.0f, terrainConfig->_FogEndDistance * percent);
}

void TerrainWorldManager::InitLowMemoryLandDic() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__InitLowMemoryLandDic_Void__Delegate", this);
    if (isInitlowMemoryLandDic) return;
    // Set before the memory test, so the first call settles the matter for this manager: settings
    // or table rows that arrive later are not looked at again.
    isInitlowMemoryLandDic = true;
    if (!LowMemory()) return;
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("haslowMemoryLand");
    if (!row || row->VALUE.empty()) return;
    lowMemoryLandDic.emplace();
    // The table value lists scene names with commas between them: "city,harbor" maps "city" to
    // "city_simply" and "harbor" to "harbor_simply". If the list is missing, the map stays unset
    // and Load3DTerrain keeps the normal names.
    for (const std::string& name : config::SplitKeep(row->VALUE, ',')) (*lowMemoryLandDic)[name] = name + "_simply";
}

// Gives the name of the first festival row running by server time. The clock is in milliseconds
// and divided by 1000 to match the table. The start belongs to the festival and the end does not:
// a row from 1000 to 2000 holds at 1000 and at 1999, but not at 2000.
std::string TerrainWorldManager::GetFestivalName() {
    CORV_HOTFIX_HOOK(std::string, "__TerrainWorldManager__GetFestivalName_String__Delegate", this);
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    if (const auto* c = LoadConfigManager::ScenefestivalskinContainer)
        for (const T_base_scenefestivalskin& row : c->list)
            if (row.STARTTIME <= now && now < row.ENDTIME) return row.FESTIVALNAME;
    return "";
}

std::string TerrainWorldManager::GetSkinNameBySceneName(const std::string& festivalName, const std::string& sceneName) {
    CORV_HOTFIX_HOOK(std::string, "__TerrainWorldManager__GetSkinNameBySceneName_String_String_String__Delegate", this,
                     festivalName, sceneName);
    // The preload manager's skin data, taken on first use and kept.
    if (!festivaAlllData_)
        if (PreloadObjectManager* preload = PreloadObjectManager::Instance(); preload && preload->festivaAlllData)
            festivaAlllData_ = preload->festivaAlllData->GetComponent<FestivaAlllData>();
    // Without skin data the empty name tells Load3DTerrain that there is no skin. The lookup above
    // is tried again on the next call, since only a found object is kept.
    return festivaAlllData_ ? festivaAlllData_->GetSceneSkinName(festivalName, sceneName) : std::string();
}

void TerrainWorldManager::LoadSucceed(engine::Ref<engine::GameObject> sceneModel) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__LoadSucceed_GameObject_Void__Delegate", this, sceneModel);
    if (!sceneModel) return;
    LoadSceneSkin(sceneModel, sceneModel->GetComponent<SceneSkinData>());
}

// Dresses the loaded map in a festival skin: it adds the extra objects, copies textures and bloom
// onto materials of named scene objects, and last hands the weather values on. Each part copes
// with missing pieces by passing over them, so a skin may cover just some of the scene.
void TerrainWorldManager::LoadSceneSkin(engine::Ref<engine::GameObject> obj, engine::Ref<SceneSkinData> sceneSkin) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__LoadSceneSkin_GameObject_SceneSkinData_Void__Delegate", this, obj,
                     sceneSkin);
    (void)obj;
    if (!sceneSkin) return;
    // The skin's extra objects belong to the map they dress: under its scene's root they go away
    // with the map instead of following the player into the next one.
    engine::Ref<engine::Transform> mapRoot;
    // mapRoot stays empty when the skin's scene is not loaded or has no root object; the additions
    // are then created without a parent.
    if (engine::Scene map = engine::SceneManager::GetSceneByName(sceneSkin->SceneName); map.isLoaded())
        if (auto roots = map.GetRootGameObjects(); !roots.empty() && roots.front()) mapRoot = roots.front()->transform();
    for (const auto& add : sceneSkin->AllAddGameobjects)
        if (add) engine::Instantiate(add, mapRoot, true);
    // Each entry names a scene object. The first renderer found on it or below it gives the
    // material to change; an entry whose object, renderer or material is missing is passed over.
    for (const SceneSkinData::MaterialData& entry : sceneSkin->AllMaterialDatas) {
        if (entry.GameobjectName.empty() || !entry.material) continue;
        auto target_go = engine::FindObject(entry.GameobjectName);
        auto renderer = target_go ? target_go->GetComponentInChildren<engine::Renderer>() : engine::Ref<engine::Renderer>();
        std::shared_ptr<engine::Material> target = renderer ? renderer->sharedMaterial() : nullptr;
        if (!target) continue;
        for (int id : GameServices::ShaderSceneSkinTexturePropertyIds) {
            // A texture is copied only if the skin's material has one for the property and the
            // target knows the property too. Otherwise the target keeps its own texture.
            auto tex = entry.material->HasProperty(id) ? entry.material->GetTexture(id) : nullptr;
            if (tex && target->HasProperty(id)) target->SetTexture(id, tex);
        }
        target->SetFloat("_BloomIntensity", entry.material->GetFloat("_BloomIntensity"));
    }
    WeatherManger* weather = WeatherManger::Instance();
    const WeatherData& w = sceneSkin->WeatherDatas;
    // Objects and materials are done by now, so leaving here skips the weather alone.
    if (!weather || !w.IsUseWeather) return;
    // Each group of values has its own switch, and a group switched off leaves the weather
    // manager's present values standing.
    if (w.IsUseAmbientColor) {
        weather->ambientWhiteColor = w.AmbientWhiteColor;
        weather->ambientNightColor = w.AmbientNightColor;
    }
    if (w.IsFog) {
        weather->fogWhiteColor = w.FogWhiteColor;
        weather->fogNightColor = w.FogNightColor;
        weather->fogStartDisWhite = w.FogStartDicWhite;
        weather->fogStartDisNight = w.FogStartDicNight;
        weather->fogEndDisWhite = w.FogEndDicWhite;
        weather->fogEndDisNight = w.FogEndDicNight;
    }
    if (w.IsUseDarkNess) {
        weather->whiteShaderParameter = w.WhiteShaderParam;
        weather->nightShaderparameter = w.NightShaderParam;
    }
    if (w.IsUseWeatherEffect) weather->ChangeEffect(w.WhiteWeatherEffect, w.NightWeatherEffect);
    // Comes after the values and effects have been written, so that the reset works with the new
    // ones.
    weather->ReSetEffect();
}

void TerrainWorldManager::LoadSceneBloomParam() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__LoadSceneBloomParam_Void__Delegate", this);
    // Both links must be set and the camera side must report a bloom before any value is sent.
    if (!MapWorldLinks::HasBloom || !MapWorldLinks::HasBloom() || !MapWorldLinks::SetBloom) return;
    if (const WeatherManger* weather = WeatherManger::Instance()) {
        engine::LogInfo("Set Scene Bloom With WeatherManager");
        MapWorldLinks::SetBloom(weather->bloomThreshold, weather->bloomIntensity);
    } else {
        engine::LogInfo("Set Scene Bloom With default");
        const SystemSettingController* s = GameServices::settingController;
        // Without a weather manager the settings' defaults apply, and without settings the fixed
        // pair 0.5 and 0.55.
        MapWorldLinks::SetBloom(s ? s->defaultBloomThreshold : 0.5f, s ? s->defaultBloomIntensity : 0.55f);
    }
}

void TerrainWorldManager::SetDirLightRotation() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__SetDirLightRotation_Void__Delegate", this);
    const engine::Ref<engine::GameObject> light = DirLight ? DirLight() : engine::Ref<engine::GameObject>();
    if (!light) return;
    // The light takes over the rotation of the scene's MainLight, or a fixed 45, 180, 0 when there
    // is none. LoadMapSteps therefore calls this after the map has loaded.
    if (auto main = engine::FindObject("MainLight"))
        light->transform()->SetRotation(main->transform()->rotation());
    else
        light->transform()->SetLocalEulerAngles({45, 180, 0});
}

void TerrainWorldManager::LoadMapCameraEffect(int32_t mapID) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__LoadMapCameraEffect_Int32_Void__Delegate", this, mapID);
    const T_base_map* row = MapRow(mapID);
    // A map without a row leaves the previous camera effect in force.
    if (!row) return;
    sceneCameraEffect = static_cast<eSceneCameraEffectType>(row->CAMERAEFFECT);
    if (MapWorldLinks::LoadSceneCameraEffect) MapWorldLinks::LoadSceneCameraEffect(sceneCameraEffect);
}

void TerrainWorldManager::MapChangeInitPanel() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__MapChangeInitPanel_Void__Delegate", this);
    LoadUIObject();
}

void TerrainWorldManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__Dispose_Void__Delegate", this);
    // Neither manager is destroyed here; both are only emptied and can be filled again for the
    // next map.
    TerrainEffectMgr->RemoveAllSceneEffect();
    TerrainTriggerMgr->Dispose();
}

// ---- texture maps ----

engine::Routine TerrainWorldManager::Load2DTerrain(const T_base_map* info) {
    // CurTerrainSceneMapID is not touched, so a 3D scene loaded earlier stays on record as the one
    // kept behind the picture.
    CurSceneTerrainType = eSceneTerrainType::Texture;
    CurTextureSceneMapID = info->MAP_ID;
    const std::string name = config::ToLowerAscii(info->MININAME);
    co_await engine::NextFrame{};
    engine::LogInfo("----------  begin _load2DTerrain  ----------" + std::to_string(RealNow()));
    // Cleared before the texture is asked for: a callback that came at once would otherwise have
    // its mark wiped, and the wait below would not end.
    textureLoadOver_ = false;
    TextureMapManager* tm = TextureMapManager::Instance();
    engine::Ref<UITexture> target = tm ? tm->MapTexture : engine::Ref<UITexture>();
    // With a refused name or no place to show the picture, the map opens without one, and the flag
    // is set by hand because no callback will come.
    if (!SafeSceneName(name) || !target) {
        TextureMapLoadOver(info->MAP_ID, nullptr, name);
        textureLoadOver_ = true;
    } else {
        engine::Ref<TerrainWorldManager> self(this);
        // The success and the failure callback both set textureLoadOver_, so a missing picture
        // does not hold up the map change. The name and id are captured by value, as the callbacks
        // can run in a later frame.
        DynamicUIManager::LoadTexture(
            name, target,
            [self, target, id = info->MAP_ID, name] {
                if (TerrainWorldManager* m = self.get()) {
                    m->textureLoadOver_ = true;
                    m->TextureMapLoadOver(id, target ? target->mainTexture() : nullptr, name);
                }
            },
            false,
            [self, id = info->MAP_ID, name] {
                if (TerrainWorldManager* m = self.get()) {
                    m->textureLoadOver_ = true;
                    m->TextureMapLoadOver(id, nullptr, name);
                }
            });
    }
    while (!textureLoadOver_) co_await engine::NextFrame{};
    while (CachesLoading()) co_await engine::NextFrame{};
    engine::LogInfo("---------- end _load2DTerrain ----------" + std::to_string(RealNow()));
}

// Puts the camera and the map view into picture mode, with or without a picture. The size comes
// from the row of the current picture map, or is 0 by 0 without a row.
void TerrainWorldManager::TextureMapLoadOver(int32_t id, std::shared_ptr<engine::Asset> obj, std::string name) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__TextureMapLoadOver_Int32_Object_String_Void__Delegate", this, id, obj,
                     name);
    // Only a 2D texture is a map picture; anything else shows the map without one.
    std::shared_ptr<engine::Texture2D> tex = std::dynamic_pointer_cast<engine::Texture2D>(obj);
    ShowHide3DTerrain(false);
    ChangeMainCameraTerrainState(true);
    const T_base_map* row = MapRow(CurTextureSceneMapID);
    engine::Vector2 start;
    // The view starts at the player. World x and z are multiplied by Astar::Scale to get map
    // units, the reverse of the division in AddSceneDynamicParticle. Without role data the start
    // is not set from a position.
    if (const RoleInfo* role = PlayerManager::characterInfo)
        start = engine::Vector2(role->pos.x * Astar::Scale, role->pos.z * Astar::Scale);
    Show2DTerrain(std::move(tex), row ? row->WIDTH : 0, row ? row->HEIGH : 0, start);
}

void TerrainWorldManager::Show2DTerrain(std::shared_ptr<engine::Texture2D> tex, int32_t width, int32_t height,
                                        engine::Vector2 inipos) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__Show2DTerrain_Texture2D_Int32_Int32_Vector2_Void__Delegate", this,
                     tex, width, height, inipos);
    if (TextureMapManager* tm = TextureMapManager::Instance()) tm->ShowTextureMap(std::move(tex), width, height, inipos);
    // The main player's map shadow goes on with the picture and off again in Hide2DTerrain, so the
    // two calls belong together.
    if (MapWorldLinks::MainPlayerMapShadow) MapWorldLinks::MainPlayerMapShadow(true);
}

void TerrainWorldManager::Hide2DTerrain() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__Hide2DTerrain_Void__Delegate", this);
    if (TextureMapManager* tm = TextureMapManager::Instance()) tm->HideTextureMap();
    if (MapWorldLinks::MainPlayerMapShadow) MapWorldLinks::MainPlayerMapShadow(false);
}

void TerrainWorldManager::ChangeMainCameraTerrainState(bool to2DCamera) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ChangeMainCameraTerrainState_Boolean_Void__Delegate", this,
                     to2DCamera);
    if (MapWorldLinks::MainCameraTo2DMap) MapWorldLinks::MainCameraTo2DMap(to2DCamera);
}

// ---- UI scenes and map-change UI signals ----

engine::Routine TerrainWorldManager::LoadUIScene(std::string sceneName, engine::Ref<UiSceneManagerBase> uiBase,
                                                 UISceneAct act) {
    CORV_HOTFIX_HOOK(engine::Routine,
                     "__TerrainWorldManager__LoadUIScene_String_UiSceneManagerBase_Action_IEnumerator__Delegate", this,
                     sceneName, uiBase, act);
    return LoadUISceneSteps(std::move(sceneName), std::move(uiBase), std::move(act));
}

engine::Routine TerrainWorldManager::LoadUISceneSteps(std::string sceneName, engine::Ref<UiSceneManagerBase> uiBase,
                                                      UISceneAct act) {
    // A UI scene already on the list is not loaded again, and none is started during a map change.
    if (std::find(allLoadedUIScene.begin(), allLoadedUIScene.end(), sceneName) != allLoadedUIScene.end() ||
        LoginSession::IsChangingMap)
        co_return;
    // Listed before the first wait, so a second request for the same scene is turned away while
    // this one is still loading.
    allLoadedUIScene.push_back(sceneName);
    engine::LogInfo("LoadUIScene start" + sceneName + std::to_string(RealNow()));
    if (sceneName.empty()) {
        engine::LogError(sceneName + " obj is empty");
        co_return;
    }
    if (!SafeSceneName(sceneName)) co_return;
    auto loaded = std::make_shared<bool>(false), started = std::make_shared<bool>(false);
    co_await LoadSceneFromSource(sceneName, loaded, started);
    // No load was under way, so there is nothing to report or clean up: act is not called and the
    // fog stays as it is.
    if (!*started) {
        engine::LogError("----------->No Scene Resources:" + sceneName);
        co_return;
    }
    // A load that ended with an error still ends as one: the panel hears of it, the fog is
    // switched and whatever of the bundle did load goes.
    if (!*loaded) engine::LogError("UI scene " + sceneName + " did not load");
    if (act) act(uiBase, sceneName);
    // A panel opened many times must not keep its stage's bundle open: the scene stays, its own
    // bundle goes, its dependencies stay.
    UnloadSceneBundle(sceneName, true);
    const bool fogOn = engine::RenderSettings::fog;
    // Remembers whether fog was on, 1 or 0, before it is switched off for the UI scene.
    // UnloadUIScene reads the same key to decide whether to bring the fog back.
    engine::Settings::SetInt("scenefog", fogOn ? 1 : 0);
    if (fogOn) {
        // The weather manager switches the fog if there is one; otherwise the render setting is
        // changed directly. UnloadUIScene makes the same choice.
        if (WeatherManger* w = WeatherManger::Instance()) w->ShowSceneFog(false);
        else engine::RenderSettings::fog = false;
    }
    engine::LogInfo("LoadUIScene over" + sceneName + std::to_string(RealNow()));
}

// Takes the scene off the list, starts its unload and restores the fog without waiting for the
// unload to end. Because the name leaves the list, the scene can be loaded again.
void TerrainWorldManager::UnloadUIScene(const std::string& sceneName) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__UnloadUIScene_String_Void__Delegate", this, sceneName);
    allLoadedUIScene.erase(std::remove(allLoadedUIScene.begin(), allLoadedUIScene.end(), sceneName),
                           allLoadedUIScene.end());
    if (engine::SceneManager::GetSceneByName(sceneName).IsValid())
        if (auto op = engine::SceneManager::UnloadSceneAsync(sceneName)) StartCoroutine(AfterUIUnload(std::move(op)));
    if (engine::Settings::GetInt("scenefog", 0) == 1) {
        if (WeatherManger* w = WeatherManger::Instance()) w->ShowSceneFog(true);
        else engine::RenderSettings::fog = true;
    }
}

engine::Routine TerrainWorldManager::AfterUIUnload(std::shared_ptr<engine::AsyncOperation> op) {
    while (!op->isDone()) co_await engine::NextFrame{};
    if (!op->error().empty()) co_return;
    AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
    // Freeing unused assets is kept to low-memory devices; the bundle check above runs on all of
    // them.
    if (LowMemory()) engine::Resources::UnloadUnusedAssets();
}

void TerrainWorldManager::ClaenUIScene() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ClaenUIScene_Void__Delegate", this);
    // Passes a copy of the name: UnloadUIScene erases the entry from the list, and a reference to
    // that entry would not survive the erase. One call unloads one scene, the one loaded first
    // among those listed.
    if (!allLoadedUIScene.empty()) UnloadUIScene(std::string(allLoadedUIScene.front()));
}

void TerrainWorldManager::LoadUIObject() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__LoadUIObject_Void__Delegate", this);
    PostUi<bool>(39003, true);
    // Looked up first and switched off at the very end, after the signals have been sent. A map
    // without the object skips that step.
    auto light = engine::FindObject("tx_dengguang ");
    const MapManager* maps = MapManager::Instance();
    // Without a map manager the id is 0, which takes the branch for ordinary maps. Ids 4026, 4027
    // and 4028 turn the leave button on, and the others turn it off.
    const int32_t id = maps ? maps->currentId : 0;
    if (id == 4026 || id == 4027 || id == 4028) {
        PostUi<bool>(MainGuiEvents::LeaveWorldBossBtnState, true);
        TimerManager::Main().doOnce(10000, common::Action([] { PostUi<bool>(MainGuiEvents::AppExpand, false); }));
        PostUi<bool>(MainGuiEvents::SetLoginGiftShow, false);
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
    } else {
        PostUi<bool>(MainGuiEvents::LeaveWorldBossBtnState, false);
    }
    if (light) light->SetActive(false);
}

// ---- scene effects and dynamic triggers ----

int32_t TerrainWorldManager::AddDynamicTerrianEffect(const std::string& particleName, EffectLoaded loadSuccessCallBack) {
    CORV_HOTFIX_HOOK(int32_t, "__TerrainWorldManager__AddDynamicTerrianEffect_String_Action_Int32__Delegate", nullptr,
                     particleName, loadSuccessCallBack);
    // A spawner that has been set takes over the whole request, and the entity manager is not
    // asked.
    if (effectSpawner) return effectSpawner(particleName, std::move(loadSuccessCallBack));
    EntityManager* entities = GameServices::Entity;
    if (!entities) {
        // Without the entity manager the effect's load ends at once without an object.
        if (loadSuccessCallBack) loadSuccessCallBack(0, {});
        return 0;
    }
    auto data = std::make_shared<EffectDate>();
    data->EffectName = particleName;
    data->EffectShowPosType = eEntityModelShowType::UsePosition;
    data->OffSet = engine::Vector3(0, 0, 0);
    data->IsWorld = true;
    data->DelayStartTime = 0;
    data->Source = "";
    data->EffectType = eParticleEffectType::Scene;
    // The effect is set to end by hand, so whoever asks for one has to keep the returned id and
    // give it to DestroyDynamicTerrianEffect.
    data->ParticleEndType = eParticleEffectEndType::ManuaEnd;
    data->LoadSuccessCallBack = std::move(loadSuccessCallBack);
    return entities->SpawnEffect(data);
}

void TerrainWorldManager::DestroyDynamicTerrianEffect(int32_t guid) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__DestroyDynamicTerrianEffect_Int32_Void__Delegate", nullptr, guid);
    // 0 is what AddDynamicTerrianEffect returns when nothing was spawned, so there is nothing to
    // destroy.
    if (guid == 0) return;
    if (effectDestroyer) effectDestroyer(guid);
    else if (EntityManager* entities = GameServices::Entity) entities->DestroyEffect(guid);
}

bool TerrainWorldManager::EffectGone(int32_t guid) {
    CORV_HOTFIX_HOOK(bool, "__TerrainWorldManager__EffectGone_Int32_Boolean__Delegate", nullptr, guid);
    // Effects from a set spawner are not looked up among the entities, so they are not reported as
    // gone; id 0 stands for no effect at all. Without an entity manager the answer is false as
    // well, because nothing can be checked.
    if (guid == 0 || effectSpawner) return false;
    EntityManager* entities = GameServices::Entity;
    return entities && !entities->GetEntity(eEntityType::ParticleEffect, guid);
}

void TerrainWorldManager::AddTerrainEffect(const std::string& particleName, const std::vector<engine::Vector3>& poss,
                                           const std::vector<std::string>* name_, eSceneEffectType sceneEffectType) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__AddTerrainEffect_String_List_List_eSceneEffectType_Void__Delegate",
                     this, particleName, poss, name_, sceneEffectType);
    for (size_t i = 0; i < poss.size(); ++i) {
        // The name list may be missing or shorter than the positions: with three positions and two
        // names, the third effect gets an empty name.
        const std::string name = name_ && i < name_->size() ? (*name_)[i] : std::string();
        // Effects are placed by x and z, so the height in the position is dropped. They get no
        // rotation and a scale of 1.
        TerrainEffectMgr->AddSceneEffect(particleName, engine::Vector2(poss[i].x, poss[i].z), engine::Vector3(0, 0, 0),
                                         name, sceneEffectType, engine::Vector3(1, 1, 1));
    }
}

void TerrainWorldManager::AddSingleTerrainEffect(const std::string& particleName, eSceneEffectType sceneEffectType,
                                                 engine::Vector3 poss, const std::string& name_) {
    CORV_HOTFIX_HOOK(
        void, "__TerrainWorldManager__AddSingleTerrainEffect_String_eSceneEffectType_Vector3_String_Void__Delegate",
        this, particleName, sceneEffectType, poss, name_);
    TerrainEffectMgr->AddSceneEffect(particleName, engine::Vector2(poss.x, poss.z), engine::Vector3(0, 0, 0), name_,
                                     sceneEffectType, engine::Vector3(1, 1, 1));
}

void TerrainWorldManager::AddSceneDynamicParticle(int32_t mapID) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__AddSceneDynamicParticle_Int32_Void__Delegate", this, mapID);
    const auto* c = LoadConfigManager::mapeffectContainer;
    if (!c) return;
    for (const T_base_map_effect& row : c->list) {
        if (row.MAP_ID != mapID) continue;
        // The table holds the scale in tenths: 15 gives 1.5 and 10 gives the normal size. The
        // division by 10.0f keeps the fraction.
        const float s = row.SCALE / 10.0f;
        TerrainEffectMgr->AddSceneEffect(row.EFFECT_NAME,
                                         engine::Vector2(row.POSX / Astar::Scale, row.POSY / Astar::Scale),
                                         engine::Vector3(0, float(row.ANGLE), 0), "", eSceneEffectType::SceneDynamic,
                                         engine::Vector3(s, s, s));
    }
}

void TerrainWorldManager::AddSceneDynamicTrigger(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__AddSceneDynamicTrigger_Int32_Void__Delegate", this, mapId);
    TerrainTriggerMgr->AddSceneDynamicTrigger(mapId);
}
void TerrainWorldManager::AddSingleDynamicTriggerByID(int32_t triggerId) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__AddSingleDynamicTriggerByID_Int32_Void__Delegate", this, triggerId);
    TerrainTriggerMgr->AddSingleDynamicTriger(triggerId);
}
void TerrainWorldManager::RemoveSingleDynamicTriggerByID(int32_t triggerId) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveSingleDynamicTriggerByID_Int32_Void__Delegate", this,
                     triggerId);
    TerrainTriggerMgr->RemoveSingleDynamicTrigger(triggerId);
}
void TerrainWorldManager::RemoveTerrainEffect() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveTerrainEffect_Void__Delegate", this);
    // Spares the home entry effects, unlike Dispose, which removes all scene effects.
    TerrainEffectMgr->RemoveAllSceneEffectExcepHomeEntry();
}
void TerrainWorldManager::RemoveTerrainEffectByType(eSceneEffectType type) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveTerrainEffectByType_Object_Void__Delegate", this, type);
    TerrainEffectMgr->RemoveSceneEffectByType(type);
}
void TerrainWorldManager::RemoveDynamicTrigger() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveDynamicTrigger_Void__Delegate", this);
    // Empties the trigger manager without destroying it, so triggers can be added again
    // afterwards.
    TerrainTriggerMgr->Dispose();
}
void TerrainWorldManager::ResetHomeEntryHeight(int mapID) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__ResetHomeEntryHeight_Int32_Void__Delegate", this, mapID);
    TerrainEffectMgr->ReSetHomeEntryHeight();
}

// ---- ground queries ----

engine::Vector3 TerrainWorldManager::RaycastPos(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__TerrainWorldManager__RaycastPos_Vector3_Vector3__Delegate", nullptr, pos);
    // The hit record is static and reused between calls, so these ground queries must not run on
    // two threads at once.
    static engine::RaycastHit hit;
    if (engine::Physics::Raycast(engine::Vector3(pos.x, 1000.0f, pos.z), engine::Vector3(0, -1, 0), hit,
                                 engine::Mathf::Infinity, groundLayer))
        return hit.point;
    return pos;
}

engine::Vector3 TerrainWorldManager::JumpRayCast(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__TerrainWorldManager__JumpRayCast_Object_Object__Delegate", nullptr, pos);
    static engine::RaycastHit hit;
    // The ray starts at height 200 and is 300 long, so it finds ground between 200 and -100.
    // Unlike RaycastPos, a miss gives height 0 instead of the caller's y.
    if (engine::Physics::Raycast(engine::Vector3(pos.x, 200.0f, pos.z), engine::Vector3(0, -1, 0), hit, 300.0f,
                                 groundLayer))
        return hit.point;
    return engine::Vector3(pos.x, 0.0f, pos.z);
}

engine::Vector3 TerrainWorldManager::RaycastHeight(engine::Vector3 pos, int layer, float baseHeight) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__TerrainWorldManager__RaycastHeight_Object_Int32_Single_Object__Delegate",
                     nullptr, pos, layer, baseHeight);
    static engine::RaycastHit hit;
    // Wraps the layer number into 0 to 31, so the shift stays within the 32 bits: 33 becomes 1 and
    // -1 becomes 31. The mask lets the ray hit that one layer.
    const int mask = 1 << (((layer % 32) + 32) % 32);
    if (engine::Physics::Raycast(engine::Vector3(pos.x, 200.0f, pos.z), engine::Vector3(0, -1, 0), hit, 300.0f, mask))
        return engine::Vector3(hit.point.x, hit.point.y + baseHeight, hit.point.z);
    return pos;
}

// Tells whether there is ground under or over the point, between heights 200 and -100; the y of
// the point plays no part.
bool TerrainWorldManager::RayCastOnGround(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(bool, "__TerrainWorldManager__RayCastOnGround_Object_Boolean__Delegate", nullptr, pos);
    static engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Vector3(pos.x, 200.0f, pos.z), engine::Vector3(0, -1, 0), hit, 300.0f,
                                    groundLayer);
}
