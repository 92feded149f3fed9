#pragma once
// The one behaviour the first scene carries on its root: created before anything else of the
// game, kept alive across scene loads, it creates the managers the client reaches through it,
// drives them each frame, runs the 0.02 s tick of the two timer heaps and handles application
// pause, resume and quit. Also the scene-load helper every game step uses.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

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

class GameStepManager;
class TimelineManager;
class GameConst;
class SystemSettingController;
class TimeScaleController;
class SectionUpdateManager;
class EntityManager;
class AutoGameManager;
class CheckRedManager;

enum class eGameMode : int32_t { Standalone = 0, Online = 1 };

class GameManager : public engine::Behaviour {
public:
    GameManager();
    ~GameManager() override;

    // The single game manager, or null before creation and after destruction.
    static GameManager* Instance();

    static inline bool AssetbundleNewInitialized = false;
    // The music and sound entry point: the component on this root, or null without one.
    static Audio::AudioManager* audioManager();
    // The cutscene manager, a component of the same root.
    static TimelineManager* Cutscenemgr();
    // Owned by the game manager; null while there is none.
    static inline SystemSettingController* settingController = nullptr;
    static inline TimeScaleController* timeScaleController = nullptr;
    static inline ::GameConst* GameConst = nullptr;
    static inline SectionUpdateManager* SectionUpdate = nullptr;
    static inline GameStepManager* GameStep = nullptr;
    static inline EntityManager* Entity = nullptr;
    static inline AutoGameManager* AutoGame = nullptr;
    static inline CheckRedManager* CheckRedGame = nullptr;
    static inline bool DownLoadErrorFlag = false;

    static inline int ShaderOutLinePropertyId = 0;
    static inline int ClipRangeShaderPropertyId = 0;
    static inline int ShaderFlowSwitchPropertyId = 0;
    static inline int ShaderFlowTexturePropertyId = 0;
    static inline int ShaderFlowSpeendPropertyId = 0;
    static inline std::vector<int> ShaderSceneSkinTexturePropertyIds;
    static inline int BloomIntensityPropertyId = 0;

    // Resume deadline, whole seconds of the timer manager's clock.
    static inline int64_t _pauseTime = 0;
    // True from a resume until the reconnection reply (or the next pause).
    static inline bool isApplicationPause = false;
    // A store purchase is under way: pause and resume do nothing.
    static inline bool IsExchangeGoods = false;
    static inline float lastWarningTime = -999.0f;

    // Set in the scene, read by the code.
    bool testLowMemoryMode = false;
    bool useLowTextureOnLowDevice = true;
    bool ShowGUIDebugInfo = false;
    bool OpenSceneDebug = false;
    eGameMode GameMode = eGameMode::Online;
    bool CanAutoRunGame = false;
    // The loading panel: a template node of the scene (kept inactive there) copied once.
    engine::Ref<engine::GameObject> LoadingPadTemplate;
    engine::Ref<engine::Transform> InstantiatedResourceRoot;
    // The role-scene manager sets it to its panel parent.
    engine::Ref<engine::Transform> UIPanelRoot;

    // Components of the root object picked up at creation; null without a game manager.
    static AssetBundles::AssetBundleManager* assetBundleNew();

    bool IsPowerSavingMode() const { return isPowerSavingMode_; }
    void SetIsPowerSavingMode(bool value);

    // Starts the scene-loading routine and returns its handle. "UpdateStep" runs on the
    // hot-fix manager's object (it outlives this one) and its done action is dropped.
    static engine::RoutineHandle LoadSceneAsync(std::string sceneName, bool isAdditive, std::function<void()> doneAct);
    static engine::Routine LoadSceneAsyncOp(std::string sceneName, bool isAdditive, std::function<void()> doneAct);
    void ReleaseMapCacheMemory();
    // A warning dialog at most once per 60 s of real time; within that the action runs at once.
    static void ExceptionsWarning(std::string waringText, std::function<void()> warningAction,
                                  std::function<void()> ClearWarningAction);
    static void SetDownLoadError();

    void InitLoadingPad();
    void Tick();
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
    bool isPowerSavingMode_ = false;
    bool owner_ = false;  // this object is the single instance
    float checkResTimer_ = 0;
    float checkResourceGap_ = 1.0f;
    float updateGap_ = 0;
    int lowMemoryListener_ = 0;
};
