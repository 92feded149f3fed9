#pragma once
// The one behaviour the first scene carries on its root: created before anything else of the
// game, kept alive across scene loads, it creates the managers the client reaches through it,
// drives them each frame, runs the 0.02 s tick of the two timer heaps and handles application
// pause, resume and quit. Also the scene-load helper every game step uses. What the layers
// below read of it (the managers it owns, the game-wide flags) lives in its base, GameServices.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "session/GameServices.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace AssetBundles {
class AssetBundleManager;
}

namespace Audio {
class AudioManager;
}

class ObjectCacheManager;
class TimelineManager;
class TerrainWorldManager;

class GameManager : public GameServices {
public:
    GameManager();
    ~GameManager() override;

    // The single game manager, or null before creation and after destruction.
    static GameManager* Instance();

    // The music and sound entry point: the component on this root, or null without one.
    static Audio::AudioManager* audioManager();
    // The cutscene manager, a component of the same root.
    static TimelineManager* Cutscenemgr();
    // The object caches, the terrain world and its level items: the single instances, or null
    // while there is none.
    static ObjectCacheManager* objectCacheMgr();
    static ::TerrainWorldManager* terrainWorldManager();
    static class TerrainLevelItemManager* TerrainLevelItemManager();

    // Set in the scene, read by the code.
    bool testLowMemoryMode = false;
    bool useLowTextureOnLowDevice = true;
    bool OpenSceneDebug = false;
    bool CanAutoRunGame = false;
    // The loading panel: a template node of the scene (kept inactive there) copied once.
    engine::Ref<engine::GameObject> LoadingPadTemplate;
    engine::Ref<engine::Transform> InstantiatedResourceRoot;

    // Components of the root object picked up at creation; null without a game manager.
    static AssetBundles::AssetBundleManager* assetBundleNew();

    // Starts the scene-loading routine and returns its handle. "UpdateStep" runs on the
    // hot-fix manager's object (it outlives this one) and its done action is dropped.
    static engine::RoutineHandle LoadSceneAsync(std::string sceneName, bool isAdditive, std::function<void()> doneAct);
    static engine::Routine LoadSceneAsyncOp(std::string sceneName, bool isAdditive, std::function<void()> doneAct);
    void ReleaseMapCacheMemory() override;
    GameErrorWatch* AddErrorWatch() override;
    // A warning dialog at most once per 60 s of real time; within that the action runs at once.
    static void ExceptionsWarning(std::string waringText, std::function<void()> warningAction,
                                  std::function<void()> ClearWarningAction);
    static void SetDownLoadError();

    void InitLoadingPad();
    void Tick();

    // The loading panel the preloader brought from its bundle (owned here across scene loads).
    engine::Ref<engine::GameObject> LoadingPrefab;
    void PauseGame();
    void ReconnectGame();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Ref<AssetBundles::AssetBundleManager> assetNew_;
    bool owner_ = false;  // this object is the single instance
    float checkResTimer_ = 0;  // the game's checkResTimer
    float checkResourceGap_ = 1.0f;  // the game's checkResourceGap
    float updateGap_ = 0;
    int lowMemoryListener_ = 0;
};
