// The terrain world manager over scenes of a test source: 3D, texture and 3D maps in a row, the
// scene effects' distance check, map triggers, and the transfer replies by kind.
#include <gtest/gtest.h>

#include <array>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableRows.h"
#include "common/GameEvents.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_map_trigger.h"
#include "config/tables/T_base_npc.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/template/Template.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "features/boss/Pad_BossData.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "protocol/proto/scene.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/player/FreeLookCam.h"
#include "world/entity/EntityManager.h"
#include "engine/render/Camera.h"
#include "world_scene/StubSession.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SceneHandlers.h"
#include "hotfix/FillSlot.h"
#include "common/TimerManager.h"
#include "ui/MainGuiEvents.h"
#include "world/scene/TerrainEffectManager.h"
#include "world/scene/TerrainTriggerManager.h"
#include "world/scene/TerrainWorldConfig.h"
#include "world/scene/TerrainWorldManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/asset/Texture2D.h"
#include "world/player/WorldManager.h"
#include "world/scene/SceneSkinData.h"
#include "world/scene/WeatherManger.h"
#include "world/scene/TextureMapManager.h"
#include "uikit/UITexture.h"
#include "engine/physics/BoxCollider.h"
#include "world/scene/DynamicSceneCollider.h"
#include "core/data/GameDataManager.h"
#include "features/instance/CopyMapData.h"
#include "config/tables/T_base_instance.h"
#include "features/activity/ToolActivityTip.h"
#include "features/boss/ToolBossAttention.h"
#include "features/marry/ChairManager.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "features/instance/LevelData.h"
#include "ui/PadDataManager.h"
#include "world/scene/MapHandlers.h"
#include "world/scene/PlayerMapInfo.h"
#include "session/LoginSession.h"
#include "session/GameServices.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/ABLoadInfo.h"
#include "engine/asset/Resources.h"
#include "platform/SystemSettingController.h"
#include "resources/caches/PermanentObejctCacheManager.h"

namespace {

using scene_test::Store;
using scene_test::Values;

// Tests here drive the manager through Change, LoadMap or LoadScene and then read what it did from
// three places: the manager's public fields, the scenes the engine holds, and loads, the list of
// scene names the test source was asked for.
class SceneLoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are cleared here and again in TearDown, so rows stored by one test do not
        // reach the next.
        LoadConfigManager::ResetTables();
        // Maps 1 and 4 share the scene name land_a, which the test of two maps with one scene
        // relies on. Map 3 is the texture map and so carries a size; its name tex_c has no scene
        // in the source below.
        Store("MapContainer", T_base_map::Desc(),
              {{{"MAP_ID", 1}, {"MININAME", "land_a"}}, {{"MAP_ID", 2}, {"MININAME", "land_b"}},
               {{"MAP_ID", 3}, {"MININAME", "tex_c"}, {"WIDTH", 1023}, {"HEIGH", 1023}},
               {{"MAP_ID", 4}, {"MININAME", "land_a"}}, {{"MAP_ID", 5}, {"MININAME", "land_e"}}});
        // The name is recorded before the source decides whether it knows it, so loads also shows
        // requests that end without a scene. The lambda holds this, so the source must be removed
        // before the fixture goes; TearDown does that through source_.
        source_ = engine::SceneManager::AddSceneSource([this](std::string_view name) -> std::optional<engine::SceneText> {
            loads.emplace_back(name);
            // land_e keeps its configuration on a root of its own, beside the map's root.
            if (name == "land_e")
                return engine::SceneText{R"({"roots":[{"name":"land_e"},{"name":"Settings", "components": [{"type":
                    "TerrainWorldConfig", "fields": {"_TerrainBig": 120}}]}]})",
                                         std::string(name)};
            // An unknown name gives no scene at all. tex_c is among the unknown ones, so a texture
            // map that asked for a 3D scene would show up in loads.
            if (name != "land_a" && name != "land_b" && name != "land_a_simply") return std::nullopt;
            // land_b's authors set two culling distances; land_a carries no configuration.
            const std::string config =
                name == "land_b"
                    ? R"(, "components": [{"type": "TerrainWorldConfig", "fields": {"_TerrainBig": 140, "_TerrainParticle": 90}}])"
                    : "";
            // The root takes the scene's own name and the configuration is spliced in behind it.
            // For land_b this gives a root named land_b with a TerrainWorldConfig component; for
            // land_a and land_a_simply the root has a name and nothing else.
            return engine::SceneText{R"({"roots":[{"name":")" + std::string(name) + "\"" + config + "}]}",
                                     std::string(name)};
        });
        // This row makes map 3 a texture map; the other maps stay 3D. It is stored before the
        // constants are initialised below.
        Store("generalContainer", T_base_general::Desc(), {{{"KEY", "texturemapids"}, {"VALUE", "3"}}});
        GameManager::GameConst = &consts;
        consts.InitialGeneralGameConst();
        // The object carrying the manager is kept across scene loads. Without that mark a scene
        // change could take away the very manager that is running it.
        runner = engine::GameObject::Create("runner");
        engine::DontDestroyOnLoad(runner);
        terrain = runner->AddComponent<TerrainWorldManager>();
        // A plain behaviour hosts the test's own coroutines, apart from the manager under test.
        routines = runner->AddComponent<engine::Behaviour>();
    }
    void TearDown() override {
        // The manager goes first, while the scene source and the constants it may use are still in
        // place.
        engine::DestroyImmediate(runner);
        engine::SceneManager::RemoveSceneSource(source_);
        // The constants are a member of this fixture, so the global pointer must not outlive the
        // test.
        GameManager::GameConst = nullptr;
        // Tests put lambdas here that refer to their local vectors. Clearing it in TearDown covers
        // a test that leaves early on a failed ASSERT as well.
        TerrainWorldManager::effectSpawner = nullptr;
        LoadConfigManager::ResetTables();
    }

    // Runs a routine of the manager to its end on the virtual clock.
    void RunToEnd(engine::Routine r) {
        // The flag is written by the wrapped coroutine through its address. A routine that does
        // not end within 100 frames becomes a failure instead of a hang. The ASSERT leaves only
        // this helper, so the calling test carries on after it.
        bool done = false;
        routines->StartCoroutine(Wrap(std::move(r), &done));
        for (int i = 0; i < 100 && !done; ++i) rt.Frames(1);
        ASSERT_TRUE(done);
    }
    // The routine is taken by value so that it lives in this coroutine's frame while it is
    // awaited. The flag is only pointed to, so it must outlive the run.
    static engine::Routine Wrap(engine::Routine r, bool* done) {
        co_await std::move(r);
        *done = true;
    }
    // Makes a whole map change in the order the manager needs: decide whether the land differs,
    // release the old resources, unload the scene being left, then load. The release runs even
    // when the land is the same; unloading and loading do not. From 0 stands for having no map
    // yet, so nothing is unloaded.
    void Change(int from, int to) {
        const T_base_map* cur = nullptr;
        const T_base_map* pre = nullptr;
        // The new map comes first in this call and the old one second, the reverse of Change's own
        // parameters.
        const bool land = MapManager::LoadDiffLandResouce(to, from, &cur, &pre);
        RunToEnd(terrain->ReleaseTerrianRes(land, to));
        if (land) {
            if (from != 0) terrain->UnLoadCurrentScene(from, to);
            RunToEnd(terrain->LoadMap(to, false));
        }
    }

    // Declared first, so it is built before the other members and destroyed after them; the engine
    // references below are let go while the runtime still exists.
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager_;
    ::GameConst consts;
    engine::Ref<engine::GameObject> runner;
    engine::Ref<TerrainWorldManager> terrain;
    engine::Ref<engine::Behaviour> routines;
    // Scene names in the order they were requested. A scene that is kept and shown again adds no
    // entry.
    std::vector<std::string> loads;
    // The handle from AddSceneSource, needed to take the source out again.
    int source_ = 0;
};

// A festival skin puts its textures and bloom on the named scene object's material and its
// weather values on the weather manager; the map's light follows the scene's "MainLight".
TEST_F(SceneLoad, SkinMaterialsAndWeatherAndTheMapsLight) {
    // The skin's textures are copied by this list of property ids. Only _Splat0 is set on the
    // skin's material below; _MainTex is listed without a texture there.
    GameManager::ShaderSceneSkinTexturePropertyIds = {engine::Shader::PropertyToID("_Splat0"),
                                                      engine::Shader::PropertyToID("_MainTex")};
    auto shader = engine::Shader::FindOrCreate("Terrain");
    auto ground = engine::GameObject::Create("Ground");
    auto renderer = ground->AddComponent<engine::MeshRenderer>();
    // The target starts with an empty texture and no bloom, so the values checked later can only
    // have come from the skin.
    auto target = std::make_shared<engine::Material>(shader);
    target->SetTexture("_Splat0", nullptr);
    target->SetFloat("_BloomIntensity", 0);
    renderer->SetSharedMaterial(target);
    auto skinMat = std::make_shared<engine::Material>(shader);
    auto snow = std::make_shared<engine::Texture2D>("snow", 4, 4);
    skinMat->SetTexture("_Splat0", snow);
    skinMat->SetFloat("_BloomIntensity", 0.8f);

    auto weatherGo = engine::GameObject::Create("weather");
    auto weather = weatherGo->AddComponent<WeatherManger>();
    auto skinGo = engine::GameObject::Create("skin");
    auto skin = skinGo->AddComponent<SceneSkinData>();
    // One entry matches the object in the scene, one has an empty name and one names an object
    // that does not exist. The last two must be passed over without disturbing the first.
    skin->AllMaterialDatas = {{"Ground", skinMat}, {"", skinMat}, {"NoSuchObject", skinMat}};
    skin->WeatherDatas.IsUseWeather = true;
    skin->WeatherDatas.IsFog = true;
    skin->WeatherDatas.FogEndDicNight = 77;
    // Darkness is switched off while its parameter is still set to 0.1. The manager must keep its
    // own 0.5, which shows that the switch is obeyed and not just the value copied.
    skin->WeatherDatas.IsUseDarkNess = false;
    skin->WeatherDatas.NightShaderParam = 0.1f;
    terrain->LoadSucceed(skinGo);
    EXPECT_EQ(target->GetTexture("_Splat0"), snow);
    EXPECT_FLOAT_EQ(target->GetFloat("_BloomIntensity"), 0.8f);
    EXPECT_FLOAT_EQ(weather->fogEndDisNight, 77.0f);
    EXPECT_FLOAT_EQ(weather->nightShaderparameter, 0.5f) << "darkness not taken";

    auto worldGo = engine::GameObject::Create("World");
    auto world = worldGo->AddComponent<WorldManager>();
    world->DirLight = engine::GameObject::Create("DirLight");
    // The main player's world hands its light to the terrain.
    TerrainWorldManager::DirLight = [world] { return world->DirLight; };
    // With no MainLight object in the scene the light falls back to 45 degrees about x and 180
    // about y.
    terrain->SetDirLightRotation();
    EXPECT_NEAR(world->DirLight->transform()->localEulerAngles().x, 45.0f, 1e-3f);
    EXPECT_NEAR(world->DirLight->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    auto mainLight = engine::GameObject::Create("MainLight");
    // A y angle of 60 differs from the fallback's 180, so the second check can tell the two
    // sources apart.
    mainLight->transform()->SetLocalEulerAngles({30, 60, 0});
    terrain->SetDirLightRotation();
    EXPECT_NEAR(world->DirLight->transform()->localEulerAngles().y, 60.0f, 1e-3f);
    // The hook holds a reference to this test's world object, so it is taken down before the test
    // ends. The property id list below is shared in the same way.
    TerrainWorldManager::DirLight = nullptr;
    GameManager::ShaderSceneSkinTexturePropertyIds.clear();
}

// Once a UI scene has gone, records of loaded assets whose objects went are dropped; only a
// low-memory device also unloads the assets nothing uses any more.
TEST_F(SceneLoad, UnloadingAUiSceneDropsGoneAssetsAndFreesMemoryOnlyWhenLow) {
    using M = AssetBundles::AssetBundleManager;
    // The settings object lives on this test's stack; the global pointer to it is reset at the
    // end.
    SystemSettingController settings(false);
    GameServices::settingController = &settings;
    // Both kinds of device run the same steps. The record must be dropped in each round, while the
    // unload count may rise only in the second.
    for (bool low : {false, true}) {
        settings.IsLowMemorySize = low;
        RunToEnd(terrain->LoadUIScene("land_a", nullptr, nullptr));
        ASSERT_TRUE(engine::SceneManager::GetSceneByName("land_a").IsValid());
        auto* record = AssetBundles::LoadedAssetOjbect::Allocate("gone", "ui/gone.corvpak", nullptr,
                                                                 AssetBundles::eAssetObjectSpawnType::Instantiate);
        // The record gets a real object which is then destroyed, leaving a record whose instance
        // is gone. That is the state the clean-up looks for.
        record->instance = engine::GameObject::Create("gone");
        engine::DestroyImmediate(record->instance);
        M::m_LoadedAssetObjectList.push_back(record);
        // The counter keeps running across rounds and tests, so only the difference around the
        // unload is compared.
        const int unloads = engine::Resources::unloadCount();
        terrain->UnloadUIScene("land_a");
        EXPECT_FALSE(engine::SceneManager::GetSceneByName("land_a").IsValid());
        // Only the pointer is searched for. The record itself is not read any more, since the
        // unload has taken it off the list.
        EXPECT_EQ(std::find(M::m_LoadedAssetObjectList.begin(), M::m_LoadedAssetObjectList.end(), record),
                  M::m_LoadedAssetObjectList.end())
            << "the gone object's record stays (low memory " << low << ")";
        EXPECT_EQ(engine::Resources::unloadCount() - unloads, low ? 1 : 0) << "low memory " << low;
        EXPECT_TRUE(terrain->allLoadedUIScene.empty());
    }
    GameServices::settingController = nullptr;
}

TEST_F(SceneLoad, ThreeDThenTextureThenTheSameThreeDKeepsTheSceneLoaded) {
    // Starting from 0 skips the unload step, as on the first map after login.
    Change(0, 1);
    EXPECT_EQ(loads, (std::vector<std::string>{"land_a"}));
    EXPECT_EQ(terrain->CurSceneTerrainType, eSceneTerrainType::Terrain);
    EXPECT_EQ(terrain->CurTerrainSceneMapID, 1);
    EXPECT_TRUE(terrain->terrainRootGo);
    // A texture map keeps two ids side by side: the 3D scene's map id stays 1 while the texture
    // map's id becomes 3. The way back to map 1 depends on that kept id.
    Change(1, 3);
    EXPECT_EQ(terrain->CurSceneTerrainType, eSceneTerrainType::Texture);
    EXPECT_EQ(terrain->CurTerrainSceneMapID, 1) << "the 3D scene stays under the texture map";
    EXPECT_EQ(terrain->CurTextureSceneMapID, 3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("land_a").IsValid());
    // The capture starts after the first two changes, so the success line found below belongs to
    // the return to map 1.
    engine::LogCapture log;
    Change(3, 1);
    EXPECT_TRUE(log.Contains("_load3DTerrain  Success  1"));
    // One entry after three changes means the return reused the loaded scene: map 1 asked for
    // land_a, map 3 asked for nothing, and map 1 found its scene still there.
    EXPECT_EQ(loads.size(), 1u) << "nothing loaded again";
    EXPECT_EQ(terrain->CurTextureSceneMapID, 0);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("land_a").IsValid());
}

TEST_F(SceneLoad, ALoadedTerrainPutsItsCullingDistancesOnTheMainCamera) {
    // The rig, its pivot and the camera are nested before FreeLookCam is added, so the component
    // finds its camera in place.
    auto rigGo = engine::GameObject::Create("CameraRig");
    auto pivot = engine::GameObject::Create("Pivot", rigGo->transform());
    auto camGo = engine::GameObject::Create("Camera", pivot->transform());
    auto cam = camGo->AddComponent<engine::Camera>();
    rigGo->AddComponent<FreeLookCam>();
    // Seven is a marker that no configuration here uses. A layer still at 7 was not written.
    cam->layerCullDistances.fill(7.0f);
    Change(0, 1);
    EXPECT_EQ(cam->layerCullDistances[19], 7.0f) << "a scene without configuration leaves the camera alone";
    Change(1, 2);
    ASSERT_TRUE(terrain->terrainConfig);
    // 140 is land_b's _TerrainBig and 90 its _TerrainParticle, so layer 19 takes the first and
    // layer 26 the second. The 110 and 150 checked next are not in the scene text and come from
    // the component's own defaults.
    EXPECT_EQ(cam->layerCullDistances[19], 140.0f);
    EXPECT_EQ(cam->layerCullDistances[26], 90.0f);
    EXPECT_EQ(cam->layerCullDistances[17], 110.0f) << "the scene's defaults for the other terrain layers";
    EXPECT_EQ(cam->layerCullDistances[20], 150.0f);
    EXPECT_EQ(cam->layerCullDistances[5], 0.0f) << "other layers end at the far clip plane";
    // Removing the distances does not restore the marker values from before the load; every layer
    // is set to 1000.
    terrain->RemoveCameraCullingDistacne();
    for (float d : cam->layerCullDistances) EXPECT_EQ(d, 1000.0f);
    engine::DestroyImmediate(rigGo);
}

TEST_F(SceneLoad, TheSceneConfigurationIsFoundOnAnyRootOfTheLoadedScene) {
    Change(0, 5);
    // The map's root and the configuration are separate roots in land_e. Looking for the component
    // on the map's root alone would find the first and miss the second.
    ASSERT_TRUE(terrain->terrainRootGo);
    ASSERT_TRUE(terrain->terrainConfig);
    EXPECT_EQ(terrain->terrainConfig->gameObject()->name(), "Settings");
}

// Counts the requests to let go of the map's caches.
class CacheReleasingGame : public GameServices {
public:
    // Registers this object as the services instance, so the manager's call to release the caches
    // reaches the counter. The test asserts this before it relies on the count.
    void Awake() override { instance_ = this; }
    // Counts without freeing anything, so the number of calls is all that is observed.
    void ReleaseMapCacheMemory() override { ++released; }
    GameErrorWatch* AddErrorWatch() override { return nullptr; }
    int released = 0;
};

// A map counts as loaded only once the objects loading into the caches are in, for the 3D and
// the texture kind alike; the loaded scene's bundle going lets go of the map's caches.
TEST_F(SceneLoad, LoadsWaitForTheCachesAndASceneBundleReleasesTheMapsCaches) {
    auto cachesGo = engine::GameObject::Create("Caches");
    auto caches = cachesGo->AddComponent<ObjectCacheManager>();
    caches->Init();
    auto gameGo = engine::GameObject::Create("GameManager");
    auto game = gameGo->AddComponent<CacheReleasingGame>();
    ASSERT_EQ(GameServices::Instance(), game.get());
    // The first case loads a 3D map, the second passes from it to the texture map. Both must wait,
    // though only the first loads a scene.
    struct Case {
        int from, to;
    } cases[] = {{0, 1}, {1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // A count of 1 stands for one object still on its way into the cache. Nothing really
        // loads; the test alone raises and lowers it.
        caches->PeObejctCacheManager->cachingObjNum = 1;
        const T_base_map* cur = nullptr;
        const T_base_map* pre = nullptr;
        // The release step is run to its end here, as Change does it. The load cannot go through
        // RunToEnd, because it is expected to stall.
        RunToEnd(terrain->ReleaseTerrianRes(MapManager::LoadDiffLandResouce(c.to, c.from, &cur, &pre), c.to));
        bool done = false;
        routines->StartCoroutine(Wrap(terrain->LoadMap(c.to, false), &done));
        // Thirty frames give the load ample time to end if it did not wait for the cache. Once the
        // count falls to 0 it must end within ten more.
        rt.Frames(30);
        EXPECT_FALSE(done) << "an object is still loading into the caches";
        caches->PeObejctCacheManager->cachingObjNum = 0;
        for (int i = 0; i < 10 && !done; ++i) rt.Frames(1);
        EXPECT_TRUE(done);
    }
    // Two maps were loaded but the caches were let go once: the texture map has no scene bundle
    // whose going could trigger it. Unloading land_a below adds the second release.
    EXPECT_EQ(game->released, 1) << "the 3D scene's own bundle";
    terrain->UnloadScene("land_a", true);
    EXPECT_EQ(game->released, 2);
    engine::DestroyImmediate(gameGo);
    engine::DestroyImmediate(cachesGo);
}

TEST_F(SceneLoad, AnotherSceneAfterATextureMapUnloadsTheKeptOne) {
    Change(0, 1);
    Change(1, 3);
    // Here the map being left is 3, yet the scene to remove belongs to map 1. The manager has to
    // go by the 3D map it kept, not by the from argument.
    Change(3, 2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("land_a").IsValid());
    EXPECT_EQ(terrain->CurTerrainSceneMapID, 2);
    EXPECT_EQ(loads, (std::vector<std::string>{"land_a", "land_b"}));
    // Two maps of one scene name change nothing.
    Change(1, 4);
    // Maps 1 and 4 both name land_a, so there is nothing to exchange and Change skips the unload
    // and the load. The two output pointers may be null when only the answer is wanted.
    EXPECT_FALSE(MapManager::LoadDiffLandResouce(4, 1, nullptr, nullptr));
    EXPECT_TRUE(MapManager::LoadDiffLandResouce(5, 0, nullptr, nullptr));
}

// On a low-memory device a map's scene loads under its reduced name; passing through a texture
// map to another scene unloads that reduced scene.
TEST_F(SceneLoad, TheReducedSceneKeptOverATextureMapIsUnloadedAfterIt) {
    SystemSettingController settings(false);
    settings.IsLowMemorySize = true;
    GameServices::settingController = &settings;
    // Listing land_a under haslowMemoryLand, together with the low-memory setting, makes map 1
    // load land_a_simply. land_b is not listed and keeps its full name on the same device.
    Store("generalContainer", T_base_general::Desc(),
          {{{"KEY", "texturemapids"}, {"VALUE", "3"}}, {{"KEY", "haslowMemoryLand"}, {"VALUE", "land_a"}}});
    Change(0, 1);
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("land_a_simply").IsValid());
    Change(1, 3);
    // The scene has to be unloaded under the name it was loaded with. Using the table's land_a
    // here would miss it and leave land_a_simply standing beside land_b.
    Change(3, 2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("land_a_simply").IsValid());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("land_b").IsValid());
    EXPECT_EQ(loads, (std::vector<std::string>{"land_a_simply", "land_b"}));
    GameServices::settingController = nullptr;
}

TEST_F(SceneLoad, ATextureMapGivesThePlayerItsShadowAndTheTopDownCamera) {
    // The main player, the camera rig over it and the effects home's shadow maker.
    EntityManager entities;
    EntityManager::SetCurrent(&entities);
    PlayController player;
    PlayController::SetInstance(&player);
    auto rigGo = engine::GameObject::Create("CameraRig");
    auto pivot = engine::GameObject::Create("Pivot", rigGo->transform());
    auto camGo = engine::GameObject::Create("Camera", pivot->transform());
    auto cam = camGo->AddComponent<engine::Camera>();
    auto rig = rigGo->AddComponent<FreeLookCam>();
    // Confirms that the rig found the camera two levels below it; the view checks further down
    // mean nothing otherwise.
    ASSERT_EQ(rig->camera(), cam);
    std::vector<float> radii;
    WorldObjectHooks::CreateShadow = [&radii](engine::Ref<engine::GameObject>, float radius) {
        radii.push_back(radius);
        return 40 + int(radii.size());
    };
    // No texture map manager is in this scene: the camera and the shadow still follow the map.
    Change(0, 1);
    EXPECT_TRUE(radii.empty());
    // The change to the texture map does three things at once: one shadow of radius 2, a camera
    // that clears depth only, and a zoom that is locked.
    Change(1, 3);
    EXPECT_EQ(radii, std::vector<float>{2.0f});
    EXPECT_EQ(player.ShadowEffectEntityId, 41);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FALSE(rig->CanZoom()) << "the top-down view is fixed";
    Change(3, 2);
    // An id of 0 means the player has no shadow. The maker's call count stays at 1, so the 3D map
    // removed the old shadow without asking for another.
    EXPECT_EQ(player.ShadowEffectEntityId, 0) << "a 3D map takes the shadow away";
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(radii.size(), 1u);
    // The maker writes into this test's radii vector and must be gone before that vector is. The
    // player and the entity manager are locals too, so their global pointers are cleared as well.
    WorldObjectHooks::CreateShadow = nullptr;
    PlayController::SetInstance(nullptr);
    EntityManager::SetCurrent(nullptr);
    engine::DestroyImmediate(rigGo);
}

TEST_F(SceneLoad, SceneNamesFromTablesStayInTheSceneFolder) {
    // The name climbs out of the scene folder with its leading dots. It has to be refused even
    // though it comes from a table.
    Store("MapContainer", T_base_map::Desc(), {{{"MAP_ID", 1}, {"MININAME", "../secret"}}});
    engine::LogCapture log;
    RunToEnd(terrain->LoadMap(1, false));
    EXPECT_TRUE(log.Contains("scene name refused"));
    // No request reached the scene source, so the name was turned down before any lookup rather
    // than failing to be found.
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(terrain->m_isError);
    // The next map with a sound name still loads its scene.
    Store("MapContainer", T_base_map::Desc(),
          {{{"MAP_ID", 1}, {"MININAME", "../secret"}}, {{"MAP_ID", 2}, {"MININAME", "land_b"}}});
    // The error flag belongs to the latest load. A refused name must not block the maps after it,
    // and a good load has to clear the flag again.
    RunToEnd(terrain->LoadMap(2, false));
    EXPECT_EQ(loads, (std::vector<std::string>{"land_b"}));
    EXPECT_FALSE(terrain->m_isError);
    // The plain load (the role screen's) keeps the same flag: set by a refused name, cleared by
    // the next load.
    RunToEnd(terrain->LoadScene("../secret", nullptr));
    EXPECT_TRUE(terrain->m_isError);
    RunToEnd(terrain->LoadScene("land_a", nullptr));
    EXPECT_FALSE(terrain->m_isError);
}

TEST_F(SceneLoad, EffectsShowNearThePlayerAndAFailedLoadHoldsTheCheck) {
    // The spawner keeps the callbacks instead of calling them, so the test chooses when each
    // effect finishes loading and in what order. Ids are handed out as 1, 2 and 3, the same
    // numbers passed to the callbacks later.
    std::vector<TerrainWorldManager::EffectLoaded> pending;
    TerrainWorldManager::effectSpawner = [&pending](const std::string&, TerrainWorldManager::EffectLoaded cb) {
        pending.push_back(std::move(cb));
        return int32_t(pending.size());
    };
    PlayController player;
    PlayController::SetInstance(&player);
    TerrainEffectManager& fx = *terrain->TerrainEffectMgr;
    // List order matters in this test: b stands between a and c, so a check that stops at b never
    // reaches c. a lies at the player's spot, b 100 units away and c 20.5.
    fx.AddSceneEffect("a", {0, 0}, {}, "Gate", eSceneEffectType::Delivery, {1, 1, 1});
    fx.AddSceneEffect("b", {100, 0}, {}, "", eSceneEffectType::JumpPoint, {1, 1, 1});
    fx.AddSceneEffect("c", {20.5f, 0}, {}, "", eSceneEffectType::AreaWall, {1, 1, 1});
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(fx.SceneEffectList[0]->SceneEffectName, "Gate");
    auto a = engine::GameObject::Create("a"), c = engine::GameObject::Create("c");
    pending[0](1, a);
    EXPECT_FALSE(a->activeSelf()) << "a portal waits for the distance check";
    // c finishes while b is still pending. Unlike the portal, it stays visible when its object
    // arrives.
    pending[2](3, c);
    fx.CheckPlayerDis();
    // The player exists but has no transform yet. Treating that as the origin would wrongly show
    // the portal at {0, 0}.
    EXPECT_FALSE(a->activeSelf()) << "a player not placed yet is nowhere near";
    auto body = engine::GameObject::Create("Player");
    // The new body stands at the origin, at distance 0 from a and 20.5 from c.
    player.CacheTrans = body->transform();
    fx.CheckPlayerDis();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(c->activeSelf()) << "not hidden past an effect that has not loaded";
    // An empty object reports a failed load. The entry stays in the list without an object, so the
    // check goes on stopping there.
    pending[1](2, {});
    fx.CheckPlayerDis();
    EXPECT_TRUE(c->activeSelf()) << "an effect that never loads holds the check at its place";
    // Taking b out removes the obstacle. The next check reaches c for the first time and hides it,
    // since 20.5 units is too far.
    fx.RemoveSceneEffectByType(eSceneEffectType::JumpPoint);
    EXPECT_EQ(fx.SceneEffectList.size(), 2u);
    fx.CheckPlayerDis();
    EXPECT_FALSE(c->activeSelf()) << "20.5 units away";
    // Of the effects still listed, a is a portal, c an area wall and h a home entry; only h
    // survives the removal that follows.
    fx.AddSceneEffect("h", {0, 0}, {}, "12号房", eSceneEffectType::HomeDelivery, {1, 1, 1});
    fx.RemoveAllSceneEffectExcepHomeEntry();
    ASSERT_EQ(fx.SceneEffectList.size(), 1u);
    EXPECT_EQ(fx.SceneEffectList[0]->SceneEffectName, "12号房");
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(body);
}

// The head display of the map scene's template.
engine::Ref<engine::GameObject> HeadsPanel() {
    // The asset folder is found through the environment variable, or from the working directory
    // when that is not set.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    const auto text = engine::files::ReadAllText(std::filesystem::path(src ? src : ".") / "assets/scenes/Map.json");
    // A missing file, or below a scene without this root, gives an empty reference. The caller
    // notices through its assert on the display's instance.
    if (!text) return {};
    const nlohmann::json scene = nlohmann::json::parse(*text);
    // The one root is wrapped in an object of its own, because a template expects a single root
    // where the scene file holds a list.
    for (const auto& root : scene["roots"])
        if (root["name"] == "Panel_HeadsDisplay")
            return engine::Template::Parse(nlohmann::json{{"root", root}}.dump(), "heads")->Instantiate();
    return {};
}

// A portal's name label in the head display's delivery group while the portal lives; a jump
// point has none.
TEST_F(SceneLoad, PortalsCarryTheirNameLabelUntilDestroyed) {
    std::vector<TerrainWorldManager::EffectLoaded> pending;
    TerrainWorldManager::effectSpawner = [&pending](const std::string&, TerrainWorldManager::EffectLoaded cb) {
        pending.push_back(std::move(cb));
        return int32_t(pending.size());
    };
    // Creating the panel is what brings the display's instance into being, so it must come before
    // the effects that ask for labels.
    engine::Ref<engine::GameObject> panel = HeadsPanel();
    HeadsDisplay* hd = HeadsDisplay::Instance();
    ASSERT_NE(hd, nullptr);
    TerrainEffectManager& fx = *terrain->TerrainEffectMgr;
    fx.AddSceneEffect("a", {0, 0}, {}, "落叶林", eSceneEffectType::Delivery, {1, 1, 1});
    fx.AddSceneEffect("b", {5, 0}, {}, "", eSceneEffectType::JumpPoint, {1, 1, 1});
    ASSERT_EQ(pending.size(), 2u);
    auto a = engine::GameObject::Create("a"), b = engine::GameObject::Create("b");
    pending[0](1, a);
    pending[1](2, b);
    // This reference points into the effect list and is good only until the effects are removed.
    // The label belongs to the display and is still read afterwards.
    const SceneEffect& portal = *fx.SceneEffectList[0];
    ASSERT_GE(portal.HeadNameIndex, 0);
    HeadTexInfo* label = hd->GetGeneralHeadinfo(GeneralHeadInfoGroup::delivery, portal.HeadNameIndex);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->mName, "落叶林");
    EXPECT_EQ(label->mOwner, engine::Ref<engine::Transform>(a->transform()));
    // Minus one means the effect holds no label, so a label's index starts at 0.
    EXPECT_EQ(fx.SceneEffectList[1]->HeadNameIndex, -1);
    fx.RemoveAllSceneEffect();
    EXPECT_TRUE(label->mName.empty()) << "the label went back to its pool";
    EXPECT_FALSE(label->mOwner);
    engine::DestroyImmediate(panel);
}

TEST_F(SceneLoad, GroundQueriesAndTextureMapPlacement) {
    auto ground = engine::GameObject::Create("ground");
    ground->SetLayer(22);
    auto box = ground->AddComponent<engine::BoxCollider>();
    // A centre at 2.5 with a height of 1 spans heights 2 to 3, which is where the 3 below comes
    // from.
    box->center = engine::Vector3(0, 2.5f, 0);
    box->size = engine::Vector3(10, 1, 10);  // top at height 3 over x, z in -5..5
    const engine::Vector3 hit = TerrainWorldManager::RaycastPos({1, 50, 1});
    EXPECT_FLOAT_EQ(hit.y, 3.0f);
    // At x 20 the point is outside the box, which ends at 5. RaycastPos then returns the height it
    // was given, 7, while JumpRayCast returns 0 for the same point.
    const engine::Vector3 hole = TerrainWorldManager::RaycastPos({20, 7, 20});
    EXPECT_FLOAT_EQ(hole.y, 7.0f) << "over a hole the height stays";
    EXPECT_FLOAT_EQ(TerrainWorldManager::JumpRayCast({20, 7, 20}).y, 0.0f);
    EXPECT_FALSE(TerrainWorldManager::RayCastOnGround({20, 7, 20}));
    // The point lies below the box, whose underside is at height 2, and still counts as on the
    // ground. The query therefore does not merely look down from the point itself.
    EXPECT_TRUE(TerrainWorldManager::RayCastOnGround({0, 0, 0}));
    // The last argument is added on top of the hit: 3 plus 0.5 gives 3.5.
    EXPECT_FLOAT_EQ(TerrainWorldManager::RaycastHeight({0, 0, 0}, 22, 0.5f).y, 3.5f);

    auto tmGo = engine::GameObject::Create("tm");
    auto texGo = engine::GameObject::Create("tex", tmGo->transform());
    auto tex = texGo->AddComponent<UITexture>();
    auto tm = tmGo->AddComponent<TextureMapManager>();
    tm->MapTexture = tex;
    // For a map 1023 wide and high shown from {0, 0}, the texture is moved by 511 on both axes,
    // without the half that 1023 / 2 would leave.
    tm->ShowTextureMap(nullptr, 1023, 1023, {0, 0});
    EXPECT_FLOAT_EQ(texGo->transform()->localPosition().x, 511.0f);
    EXPECT_FLOAT_EQ(texGo->transform()->localPosition().y, 511.0f);
    // The map is hidden first, so the position {100, 100} that follows has to be ignored and the
    // stored one stays at 0.
    tm->HideTextureMap();
    tm->UpdateTextureMap({100, 100});
    EXPECT_FLOAT_EQ(tm->curPlayerPixPos.x, 0.0f) << "a position while hidden changes nothing";
}

TEST_F(SceneLoad, MapTriggersStayRemovedUntilDispose) {
    // Length and width are in hundredths: 500 gives a scale of 5 in x and 200 gives 2 in z. The
    // height of 5 is not in the row. Trigger 8 has no size and still counts as one of the two
    // entries.
    Store("mapTriggerContainer", T_base_map_trigger::Desc(),
          {{{"TRIGGERID", 7}, {"MAPID", 1}, {"TYPE", 3}, {"LENGTH", 500}, {"WIDTH", 200}},
           {{"TRIGGERID", 8}, {"MAPID", 1}, {"TYPE", 1}}});
    TerrainTriggerManager& t = *terrain->TerrainTriggerMgr;
    t.AddSceneDynamicTrigger(1);
    ASSERT_EQ(t.mapTriggerDict.size(), 2u);
    // Trigger objects are named after their id, which is how this test finds them.
    auto wall = engine::FindObject("trigger7");
    ASSERT_TRUE(wall);
    const engine::Vector3 scale = wall->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 5.0f);
    EXPECT_FLOAT_EQ(scale.y, 5.0f);
    EXPECT_FLOAT_EQ(scale.z, 2.0f);
    EXPECT_EQ(wall->layer(), 13);
    // Removing a trigger also remembers its id, so adding it again creates nothing. The frames in
    // between let the object's removal and any creation take effect before the search.
    t.RemoveSingleDynamicTrigger(7);
    rt.Frames(1);
    t.AddSingleDynamicTriger(7);
    rt.Frames(1);
    EXPECT_FALSE(engine::FindObject("trigger7"));
    // Dispose forgets the removed ids as well, so the same call now creates the trigger.
    t.Dispose();
    t.AddSingleDynamicTriger(7);
    EXPECT_TRUE(engine::FindObject("trigger7"));
    engine::LogCapture log;
    // No row has id 99. The spawn must log the id and return instead of using a missing row.
    MapTrigger missing;
    missing.Spawn(99);
    EXPECT_TRUE(log.Contains("MapTrigger Init Error 99"));
}

// A camera-change trigger of the map: entering asks for its view (distance and time in tenths,
// the distance toward the player), once its predecessor was passed; leaving by the player eases
// a type-2 trigger's view back, leaving by anything else does nothing.
TEST_F(SceneLoad, CameraTriggersChangeTheViewAfterTheirPredecessorAndEaseBackOnTheExit) {
    // Trigger 20 has type 1 and no predecessor; trigger 21 has type 2 and names 20 as its
    // predecessor.
    Store("mapTriggerContainer", T_base_map_trigger::Desc(),
          {{{"TRIGGERID", 20}, {"MAPID", 1}, {"TYPE", 1}, {"CAMERAX", 30}, {"CAMERAY", 45}, {"CAMERADISTANCE", 80},
            {"TIME", 15}},
           {{"TRIGGERID", 21}, {"MAPID", 1}, {"TYPE", 2}, {"PRETRIGGERID", 20}, {"CAMERAX", 10}, {"CAMERAY", 20},
            {"CAMERADISTANCE", 50}, {"TIME", 5}}});
    // The passed triggers are kept in a static dictionary, so entries of another test could open
    // trigger 21 too early. It is cleared before and after.
    DynamicSceneCollider::TriggerStateDic.clear();
    // The two view hooks are static and may already be set. They are saved here and put back at
    // the end, because the replacements write into local vectors.
    const auto savedView = DynamicSceneCollider::changeView;
    const auto savedEase = DynamicSceneCollider::smoothToDefault;
    std::vector<std::array<float, 4>> views;
    std::vector<float> eased;
    DynamicSceneCollider::changeView = [&views](const DynamicSceneCollider::ChangeView& v) {
        views.push_back({v.x, v.y, v.distance, v.time});
    };
    DynamicSceneCollider::smoothToDefault = [&eased](float t) { eased.push_back(t); };
    auto first = engine::GameObject::Create("t20")->AddComponent<DynamicSceneCollider>();
    auto second = engine::GameObject::Create("t21")->AddComponent<DynamicSceneCollider>();
    first->Init(20);
    second->Init(21);
    auto player = engine::GameObject::Create("me");
    // The tag is what marks the player; the stone below has a collider but no tag.
    player->SetTag("Player");
    auto playerBox = player->AddComponent<engine::BoxCollider>();
    auto stone = engine::GameObject::Create("stone")->AddComponent<engine::BoxCollider>();

    second->OnTriggerEnter(*playerBox);
    EXPECT_TRUE(views.empty()) << "its predecessor was not passed";
    // An exit from a trigger that never took effect must not ease the view either.
    second->OnTriggerExit(*playerBox);
    EXPECT_TRUE(eased.empty());
    first->OnTriggerEnter(*playerBox);
    ASSERT_EQ(views.size(), 1u);
    // The row's distance of 80 becomes -8, tenths with the sign turned, and its time of 15 becomes
    // 1.5. The two angles pass unchanged.
    EXPECT_EQ(views[0], (std::array<float, 4>{30, 45, -8, 1.5f}));
    first->OnTriggerExit(*playerBox);
    EXPECT_TRUE(eased.empty()) << "a type-1 trigger keeps its view";
    // This is the same call that did nothing at first. Trigger 20 has been passed in between, so
    // the view now changes: 50 becomes -5 and 5 becomes 0.5.
    second->OnTriggerEnter(*playerBox);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1], (std::array<float, 4>{10, 20, -5, 0.5f}));
    second->OnTriggerExit(*stone);
    EXPECT_TRUE(eased.empty()) << "only the player's exit eases back";
    // Trigger 21 does not count as passed when it is entered or when the stone leaves it. The
    // player's exit sets it, together with the ease back.
    EXPECT_FALSE(DynamicSceneCollider::TriggerStateDic[21]);
    second->OnTriggerExit(*playerBox);
    // The way back takes the trigger's own time, 5 tenths.
    EXPECT_EQ(eased, (std::vector<float>{0.5f}));
    EXPECT_TRUE(DynamicSceneCollider::TriggerStateDic[21]);
    DynamicSceneCollider::changeView = savedView;
    DynamicSceneCollider::smoothToDefault = savedEase;
    DynamicSceneCollider::TriggerStateDic.clear();
}

// Records the transfer reply's posts to the task track and the instance guide, with the
// argument types their receivers take.
class TransferPosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39116, 39679};
    // The recorder listens from its construction to its destruction, so its scope in a test
    // decides which posts it sees.
    TransferPosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~TransferPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // Messages are told apart by their exact parameter types, not by id. A post with other types
    // is left out of both lists, and the comparison in the test then fails.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        using Icon = MsgFourParam<bool, const PlayerTaskData*, const T_base_game_task*, const T_base_daily_task*>;
        // The four values are folded into one: a false entry means the flag was off and all three
        // task pointers were null.
        if (auto* m = dynamic_cast<Icon*>(&msg)) iconShown.push_back(m->Data() || m->DataTwo() || m->DataThree() || m->DataFour());
        if (auto* m = dynamic_cast<MsgTwoParam<bool, int32_t>*>(&msg)) guide.emplace_back(m->Data(), m->DataTwo());
    }
    std::vector<bool> iconShown;
    std::vector<std::pair<bool, int32_t>> guide;
};

// The main screen's messages a transfer reply posts with one value: each id and its value.
class BossMapPosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {MainGuiEvents::LeaveWorldBossBtnState.id, MainGuiEvents::AppExpand.id,
                                        MainGuiEvents::SetLoginGiftShow.id};
    BossMapPosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~BossMapPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // The id is kept beside the value because several messages share this one-bool form and
        // their order is compared.
        if (auto* m = dynamic_cast<MsgOneParam<bool>*>(&msg)) got.emplace_back(msg.msgId, m->Data());
    }
    std::vector<std::pair<uint16_t, bool>> got;
};

// Sends a reply through the handler the way received bytes would go: serialise it, let the handler
// parse it, then run its action. The string must stay alive through the parsing, since the handler
// gets only a view of it.
void TransferReply(int objId, int type) {
    Com::Message::S_MAP_TRANSFER reply;
    reply.set_objid(objId);
    reply.set_type(type);
    const std::string bytes = reply.SerializeAsString();
    NetSocket::Handler::SMapTransferHandler handler;
    handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2018);
    handler.action();
}

// A transfer to a boss map with the leave button: the message the common steps posted is handed
// on and posted again (button shown, gift hidden, and after ten seconds the function buttons
// fold). A script that takes the dispatch over receives that message.
TEST_F(SceneLoad, ABossMapTransferHandsItsMessageOnAndFoldsTheButtonsLater) {
    using Handler = NetSocket::Handler::SMapTransferHandler;
    const uint16_t leave = MainGuiEvents::LeaveWorldBossBtnState.id, expand = MainGuiEvents::AppExpand.id,
                   gift = MainGuiEvents::SetLoginGiftShow.id;
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    // Timers left by other tests could fire in the update below and add posts, so the list starts
    // empty.
    TimerManager::Main().ClearAll();
    {
        // The block ends this recorder before the second half creates its own, so no two listen at
        // once.
        BossMapPosts posts;
        TransferReply(4026, 1);
        // The common steps of a map destination first (the leave button hidden).
        const std::vector<std::pair<uint16_t, bool>> common{{leave, false}};
        // The leave button appears twice: hidden by the common steps, then shown by the boss map's
        // own step. The order matters, since the later value is the one that stays.
        EXPECT_EQ(posts.got, (std::vector<std::pair<uint16_t, bool>>{{leave, false}, {leave, true}, {gift, false}}));
        // Half a second beyond the ten makes sure the timer is due. Passing time alone does not
        // fire it; the timer manager has to be updated as well.
        rt.Frames(1, 10.5f);
        TimerManager::Main().update();
        ASSERT_EQ(posts.got.size(), 4u) << "the ten-second timer fired";
        EXPECT_EQ(posts.got[3], std::make_pair(expand, false));
        // Another map of type 1 runs the common steps only.
        posts.got.clear();
        // The same type with map 4030 gives the common post alone, so the extra steps depend on
        // the map and not on the type.
        TransferReply(4030, 1);
        EXPECT_EQ(posts.got, common);
    }
    std::vector<std::pair<uint16_t, bool>> handed;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, Handler::TempMsg)>(
        "__NetSocket_Handler_SMapTransferHandler__DoSwitch_MsgOneParam_Void__Delegate",
        [&handed](void*, Handler::TempMsg m) {
            // The message may be null, so it is checked before it is read.
            if (m) handed.emplace_back(m->msgId, m->Data());
        }));
    BossMapPosts posts;
    TransferReply(4026, 1);
    // The script sees the leave message with false, as the common steps posted it. The handler's
    // own dispatch would have turned it to true, so the hand-over comes before that change.
    EXPECT_EQ(handed, (std::vector<std::pair<uint16_t, bool>>{{leave, false}}));
    EXPECT_EQ(posts.got, (std::vector<std::pair<uint16_t, bool>>{{leave, false}})) << "the script took the dispatch";
    // An NPC destination: the step-1 message is changed to unfold the function buttons, then to
    // hide the gift, each posted; the dispatch receives it as it ends.
    handed.clear();
    posts.got.clear();
    TransferReply(1001, 4);
    // The script receives one message in its last state. The unfold id that it carried earlier
    // shows up only among the posts on the next line.
    EXPECT_EQ(handed, (std::vector<std::pair<uint16_t, bool>>{{gift, true}}));
    EXPECT_EQ(posts.got, (std::vector<std::pair<uint16_t, bool>>{{leave, false}, {expand, true}, {gift, true}}));
    // The script's lambda refers to the local handed vector, so the slot is emptied before the
    // test ends.
    ASSERT_TRUE(hotfix::ClearSlot("__NetSocket_Handler_SMapTransferHandler__DoSwitch_MsgOneParam_Void__Delegate"));
    TimerManager::Main().ClearAll();
    PlayerManager::characterInfo = nullptr;
}

// The main screen's show message (39003) with its value.
class MainScreenShown : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39003};
    MainScreenShown() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~MainScreenShown() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // A post under this id without exactly one bool is not recorded, so its absence shows up
        // in the comparison.
        if (auto* m = dynamic_cast<MsgOneParam<bool>*>(&msg)) got.push_back(m->Data());
    }
    std::vector<bool> got;
};

// The UI signals after every map change: the main screen shown, the leave button of the world
// boss maps (with the gift hidden and the function buttons folded ten seconds later), hidden
// elsewhere; the scene's "tx_dengguang " light put out.
TEST_F(SceneLoad, TheMapChangeSignalsTheMainScreenAndTheWorldBossButtons) {
    const uint16_t leave = MainGuiEvents::LeaveWorldBossBtnState.id, expand = MainGuiEvents::AppExpand.id,
                   gift = MainGuiEvents::SetLoginGiftShow.id;
    MapManager* maps = MapManager::Instance();
    // Remembers whether the map manager was made here, so that the end of the test destroys only
    // its own.
    const bool made = !maps;
    if (!maps) maps = &MapManager::CreateInstance();
    TimerManager::Main().ClearAll();
    struct Case {
        int map;
        std::vector<std::pair<uint16_t, bool>> posts, later;
    };
    // 4027 is a boss map: the leave button is shown, the gift hidden, and the fold follows later.
    // Map 1 only hides the leave button, and nothing comes after ten seconds.
    const Case cases[] = {{4027, {{leave, true}, {gift, false}}, {{expand, false}}}, {1, {{leave, false}}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        // The current map is set directly, without a change, because only the signals after the
        // change are tested.
        maps->currentId = c.map;
        // The space at the end of the name is part of it; the light is looked up by this exact
        // text.
        auto light = engine::GameObject::Create("tx_dengguang ");
        BossMapPosts posts;
        MainScreenShown shown;
        terrain->LoadUIObject();
        EXPECT_EQ(shown.got, std::vector<bool>{true});
        EXPECT_EQ(posts.got, c.posts);
        EXPECT_FALSE(light->activeSelf());
        // The list is emptied so that what remains after the wait comes from the timer alone.
        posts.got.clear();
        rt.Frames(1, 10.5f);
        TimerManager::Main().update();
        EXPECT_EQ(posts.got, c.later);
        // The light is destroyed in each round, so the next round's search cannot find the one
        // already put out.
        engine::DestroyImmediate(light);
    }
    TimerManager::Main().ClearAll();
    if (made) MapManager::DestroyInstance();
}

// Entering a map that is no underground-boss map, outside the big map's battle: the instance
// guide's underground page is told to go only when the guide panel exists.
TEST_F(SceneLoad, AnOrdinaryMapTellsTheGuidesUndergroundPageOnlyWhenTheGuideExists) {
    TransferPosts posts;
    RoleInfo role;
    role.PlayerBattleType = 0;
    PlayerManager::characterInfo = &role;
    // No GUI manager exists yet, so this call also covers the case where the panel cannot even be
    // asked for.
    NetSocket::Handler::SEnterMap::DoDigongBoss(7);
    EXPECT_TRUE(posts.guide.empty());
    engine::Ref<engine::GameObject> uiRoot = engine::GameObject::Create("UI Root");
    engine::Ref<GUIManager> gui = uiRoot->AddComponent<GUIManager>();
    engine::Ref<engine::GameObject> guideGo = engine::GameObject::Create("Pad_CopyGuide");
    // A plain panel base is enough, since it is the panel's presence that decides. The map id 7
    // then travels unchanged in the message.
    gui->_pad_CopyGuide = guideGo->AddComponent<PadBase>();
    NetSocket::Handler::SEnterMap::DoDigongBoss(7);
    EXPECT_EQ(posts.guide, (std::vector<std::pair<bool, int32_t>>{{false, 7}}));
    engine::DestroyImmediate(guideGo);
    engine::DestroyImmediate(uiRoot);
    PlayerManager::characterInfo = nullptr;
}

TEST_F(SceneLoad, TransferRepliesByKind) {
    TransferPosts posts;
    int inRangeOff = 0;
    // The callback is kept in a named object because the same one is needed to unregister it. Only
    // calls with false are counted.
    const GameCallBack<bool, engine::Vector3, int> inRange(
        [&inRangeOff](bool on, engine::Vector3, int) { inRangeOff += on ? 0 : 1; });
    GameEvents::AddGameEvent(eGameEventTypes::MainPlayerUpdateIsInRange, inRange);
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    // Outgoing messages are caught by name in place of being sent. The former hook is saved above
    // and put back at the end.
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
    RoleInfo role;
    role.map_id = 1;
    PlayerManager::characterInfo = &role;
    // NPC 5 stands on the player's own map 1 and NPC 6 on map 2, so the first two cases differ
    // only in where the NPC is.
    Store("NpcContainer", T_base_npc::Desc(), {{{"NPC_ID", 5}, {"MAP_ID", 1}}, {{"NPC_ID", 6}, {"MAP_ID", 2}}});
    // The last field says whether the reply makes the client ask for its surroundings. Type 0 asks
    // for an NPC on the player's map, type 8 for object id 1, which equals that map, and type 6
    // even for id 2. The NPC on map 2, type 2 with id 4 and type 8 with id 3 do not ask.
    struct Case {
        int objId, type, transferType;
        bool asks;
    } cases[] = {{5, 0, 1, true}, {6, 0, 1, false}, {2, 6, 0, true}, {4, 2, 0, false}, {1, 8, 2, true}, {3, 8, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.objId));
        sent.clear();
        // The request goes out first, which is why C_MAP_TRANSFER must be the first name caught
        // and any follow-up the second.
        CServicesMap::Transfer(c.objId, c.type, c.transferType, 0, 0);
        Com::Message::S_MAP_TRANSFER reply;
        reply.set_objid(c.objId);
        reply.set_type(c.type);
        reply.set_transfertype(c.transferType);
        reply.set_transfertime(777);
        const std::string bytes = reply.SerializeAsString();
        NetSocket::Handler::SMapTransferHandler handler;
        handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2018);
        handler.action();
        ASSERT_EQ(sent.front(), "C_MAP_TRANSFER");
        // The whole condition is compared with the expected flag, so a missing second message, a
        // different one or a third all count as not asking.
        EXPECT_EQ(sent.size() == 2 && sent[1] == "C_REQ_AROUND_DATA", c.asks);
        if (c.type == 8) EXPECT_EQ(Pad_BossData::Instance().NextBossTransferTime, 777);
    }
    // Every reply takes the task track's transfer icon away and the in-range mark off; without
    // an instance guide panel nothing is told to it.
    EXPECT_EQ(posts.iconShown, std::vector<bool>(std::size(cases), false));
    // One call per case: each reply took the mark off exactly once. This is checked before the
    // second round of replies, which would add more.
    EXPECT_EQ(inRangeOff, int(std::size(cases)));
    EXPECT_TRUE(posts.guide.empty());
    // With the guide panel, a map destination (not an NPC: types 0 and 4) hides its underground
    // page for that map.
    engine::Ref<engine::GameObject> uiRoot = engine::GameObject::Create("UI Root");
    engine::Ref<GUIManager> gui = uiRoot->AddComponent<GUIManager>();
    engine::Ref<engine::GameObject> guideGo = engine::GameObject::Create("Pad_CopyGuide");
    gui->_pad_CopyGuide = guideGo->AddComponent<PadBase>();
    for (const Case& c : cases) {
        Com::Message::S_MAP_TRANSFER reply;
        reply.set_objid(c.objId);
        reply.set_type(c.type);
        const std::string bytes = reply.SerializeAsString();
        NetSocket::Handler::SMapTransferHandler handler;
        handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2018);
        handler.action();
    }
    // Six replies give four posts. Objects 5 and 6 are NPCs of type 0 and are left out; the others
    // appear in the order of the cases, each with its object id as the map.
    EXPECT_EQ(posts.guide, (std::vector<std::pair<bool, int32_t>>{{false, 2}, {false, 4}, {false, 1}, {false, 3}}));
    engine::DestroyImmediate(guideGo);
    engine::DestroyImmediate(uiRoot);
    GameEvents::RemoveGameEvent(eGameEventTypes::MainPlayerUpdateIsInRange, inRange);
    PlayerManager::characterInfo = nullptr;
    h.OnClientSendRpcData = saved;
}

// The enter-map steps before the change: the instance the player is in and whether it stands in
// a level (the open world 1 and the sign-up map 25 are not); an unfinished instance is asked
// for instead and the map stays.
TEST_F(SceneLoad, EnterMapRecordsTheInstanceAndTheLevelOrAsksForTheUnfinishedInstance) {
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
    auto savedLevel = GameDataManager::levelData;
    // The level data is shared by the whole game, so the test works on a fresh one and puts the
    // former back at the end.
    GameDataManager::levelData = std::make_shared<LevelData>();
    PadDataManager::DisposAll();
    // Instance 30001 is a wedding (type 350); the tips and a chair stand from the last map.
    Store("InstanceContainer", T_base_instance::Desc(),
          {{{"INSTANCE_ID", 20010}, {"TYPE", 1}}, {{"INSTANCE_ID", 30001}, {"TYPE", 350}}});
    UIToolTipManager tips;
    UIToolTipManager::SetInstance(&tips);
    engine::Ref<engine::GameObject> activityGo = engine::GameObject::Create("ToolActivityTip");
    tips.ToolActivityTip = activityGo->AddComponent<ToolActivityTip>();
    engine::Ref<engine::GameObject> bossGo = engine::GameObject::Create("ToolBossAttention");
    auto boss = bossGo->AddComponent<ToolBossAttention>();
    tips.ToolBossAttention = boss;
    auto chairs = engine::GameObject::Create("Chairs")->AddComponent<ChairManager>();
    // Battle types 1 and 25 are no level; type 2 is one in both of its cases. The last two differ
    // only in the instance, and only 30001 has the wedding type.
    struct Case {
        int battle, instance;
        bool inLevel, marry;
    } cases[] = {{1, 0, false, false}, {25, 0, false, false}, {2, 20010, true, false}, {2, 30001, true, true}};
    for (const Case& c : cases)
        for (bool fromHandler : {false, true}) {
            SCOPED_TRACE(std::to_string(c.battle) + (fromHandler ? " from the enter-map message" : " after a change"));
            // The tip, the notice and the chair are set up again for every round. Otherwise one
            // entry's clean-up would make the next entry's checks pass for free.
            activityGo->SetActive(true);
            boss->_leftTime = 30;
            chairs->ChairInfoDictionary[7] = ChairInfo{7};
            PlayerMapInfo info;
            info.MapID = 5;
            info.BattleType = c.battle;
            info.InstanceID = c.instance;
            NetSocket::Handler::SEnterMap::EntryProcessing(info, fromHandler);
            EXPECT_EQ(GameDataManager::levelData->InLevel, c.inLevel);
            EXPECT_EQ(CopyMapData::Get()->CurrentInstanceID, c.instance);
            EXPECT_EQ(CopyMapData::Get()->InMarryInstance, c.marry);
            EXPECT_EQ(MapManager::ServerCurrentMapID, 5);
            EXPECT_FALSE(activityGo->activeSelf()) << "every entry closes the activity tip";
            // Of the eight rounds, only the two in a level that come from the enter-map message
            // bring the time to 0. In the other six it keeps its 30.
            EXPECT_EQ(boss->_leftTime == 0, c.inLevel && fromHandler)
                << "only the enter-map message closes the boss notice, and only for a level";
            EXPECT_TRUE(chairs->ChairInfoDictionary.empty());
        }
    UIToolTipManager::SetInstance(nullptr);
    // The entries above may have sent messages of their own, so the list is emptied before the one
    // that counts.
    sent.clear();
    PlayerMapInfo unfinished;
    unfinished.MapID = 6;
    unfinished.UnfinishedIns = 3;
    NetSocket::Handler::SEnterMap::EntryProcessing(unfinished, false);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_ENTER_UNFINISHED_INSTANCE"}));
    // The wish to enter the unfinished instance is used up once the request is sent, so it is not
    // asked for twice.
    EXPECT_FALSE(CopyMapData::Get()->NeedEnterUnfinishCopyMap);
    // The server's map is still 5, from the last round of the loop, and not the 6 of this record:
    // the request takes the place of the map change.
    EXPECT_EQ(MapManager::ServerCurrentMapID, 5) << "the map stays";
    MapManager::SetCurrentServerMapId(0);
    engine::DestroyImmediate(chairs->gameObject());
    GameDataManager::levelData = savedLevel;
    PadDataManager::DisposAll();
    h.OnClientSendRpcData = saved;
}

// Keeps the id of every instance-guide post.
class GuidePosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39052};
    GuidePosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~GuidePosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // Every post under the id is kept whatever its parameters, because the test asks only whether
    // the guide was told.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

// Keeps each main-screen restore post with its value, or -1 when it is no one-bool message.
class RestorePosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39126, 39194, 39209, 39176, 39177, 39180, 39187};
    RestorePosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~RestorePosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        auto* one = dynamic_cast<MsgOneParam<bool>*>(&msg);
        // A post of another form is recorded as -1 instead of being dropped, so a wrong parameter
        // type shows up in its place in the order.
        posts.emplace_back(msg.msgId, one ? int(one->Data()) : -1);
    }
    std::vector<std::pair<uint16_t, int>> posts;
};

// The main-screen restore after a map change posts one bool with each event, in order.
TEST_F(SceneLoad, TheMainScreenRestorePostsOneBoolForEachEvent) {
    RestorePosts rec;
    NetSocket::Handler::SEnterMap::DoAct4();
    // The first six carry true and the last one, 39187, carries false.
    EXPECT_EQ(rec.posts, (std::vector<std::pair<uint16_t, int>>{
                             {39126, 1}, {39194, 1}, {39209, 1}, {39176, 1}, {39177, 1}, {39180, 1}, {39187, 0}}));
}

using EntrySession = StubSession;

// The first entry after login into the open world takes the player back into the activity it
// left and changes no map, but the instance guide still closes for the open world.
TEST_F(SceneLoad, AnActivityReEntryStillClosesTheInstanceGuide) {
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("GameManager");
    // The object is made inactive before the session is added, so the session does not start up by
    // itself. The test sets the instance pointer by hand instead.
    go->SetActive(false);
    engine::Ref<EntrySession> session = go->AddComponent<EntrySession>();
    LoginSession::instance = session.get();
    // Three things together lead to the way back: the first entry after login, an activity the
    // role left (type 5) and a record for the open world (type 1).
    session->IsFirstEnterMapScene = true;
    RoleInfo role;
    role.ExitBattleType = 5;
    role.PlayerBattleType = 1;
    PlayerManager::characterInfo = &role;
    GuidePosts posts;
    PlayerMapInfo info;
    info.MapID = 5;
    info.BattleType = 1;
    NetSocket::Handler::SEnterMap::EntryProcessing(info, true);
    // One message and no other: the request for the activity replaces everything an ordinary entry
    // would send.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_ENTER_QZBG"})) << "no map change, no skill positions";
    EXPECT_EQ(posts.ids, std::vector<uint16_t>{39052});
    // The enter-map message's own record goes through the handler's forms, which a fix may
    // replace: here a script takes the way back itself.
    {
        MapManager* maps = MapManager::Instance();
        if (!maps) maps = &MapManager::CreateInstance();
        // The record is copied into the map manager, because the forms a script can replace work
        // on the manager's own record and not on a local one.
        maps->PlayerMapInfo() = info;
        std::vector<int32_t> asked;
        int outer = 0;
        // The inner form answers whether the way back was dealt with. Returning true keeps the
        // handler from sending its own request.
        ASSERT_TRUE(hotfix::FillSlot<bool(void*, int32_t)>(
            "__NetSocket_Handler_SEnterMap__ExitBattleHandler_Int32_Boolean__Delegate",
            [&asked](void*, int32_t battleType) {
                asked.push_back(battleType);
                return true;
            }));
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>("__NetSocket_Handler_SEnterMap__DoExitBattleHandler_Void__Delegate",
                                                  [&outer](void*) {
                                                      ++outer;
                                                      // The outer script calls the handler's step itself,
                                                      // passing the manager's record, so the inner script
                                                      // is still reached through it.
                                                      NetSocket::Handler::SEnterMap::DoExitBattleHandler(
                                                          MapManager::Instance()->PlayerMapInfo(), true);
                                                  }));
        sent.clear();
        NetSocket::Handler::SEnterMap::EntryProcessing(maps->PlayerMapInfo(), true);
        EXPECT_EQ(outer, 1);
        // The script is asked with the record's battle type 1, not with the 5 the role left.
        EXPECT_EQ(asked, std::vector<int32_t>{1});
        EXPECT_TRUE(sent.empty()) << "the script's way back sent nothing of the handler's";
        // Both scripts refer to locals of this block, so their slots are emptied before it ends.
        ASSERT_TRUE(hotfix::ClearSlot("__NetSocket_Handler_SEnterMap__ExitBattleHandler_Int32_Boolean__Delegate"));
        ASSERT_TRUE(hotfix::ClearSlot("__NetSocket_Handler_SEnterMap__DoExitBattleHandler_Void__Delegate"));
    }
    PlayerManager::characterInfo = nullptr;
    // The pointer is cleared before the object holding the session is destroyed, so it does not
    // point at a session that is gone.
    LoginSession::instance = nullptr;
    engine::DestroyImmediate(go);
    MapManager::SetCurrentServerMapId(0);
    h.OnClientSendRpcData = saved;
}

}  // namespace
