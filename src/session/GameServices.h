#pragma once
// The managers the game manager creates and owns, the game-wide flags and the few things of
// its object that the layers below it read or set. The game manager derives from this class and
// fills it in its Awake; reading it needs nothing of start-up.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class Transform;
}

class GameErrorWatch;
class GameSteps;
class GameConst;
class SystemSettingController;
class TimeScaleController;
class SectionUpdateManager;
class EntityManager;
class AutoGameManager;
class CheckRedManager;

enum class eGameMode : int32_t { Standalone = 0, Online = 1 };

class GameServices : public engine::Behaviour {
public:
    ~GameServices() override;

    // The single game manager, or null before creation and after destruction.
    static GameServices* Instance() {
        CORV_HOTFIX_HOOK(GameServices*, "__GameServices__get_Instance_GameServices__Delegate", nullptr);
        return instance_;
    }

    static inline bool AssetbundleNewInitialized = false;
    // Owned by the game manager; null while there is none.
    static inline SystemSettingController* settingController = nullptr;
    static inline TimeScaleController* timeScaleController = nullptr;
    static inline ::GameConst* GameConst = nullptr;
    static inline SectionUpdateManager* SectionUpdate = nullptr;
    static inline GameSteps* GameStep = nullptr;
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
    bool ShowGUIDebugInfo = false;
    eGameMode GameMode = eGameMode::Online;
    // The role-scene manager sets it to its panel parent.
    engine::Ref<engine::Transform> UIPanelRoot;

    bool IsPowerSavingMode() const {
        CORV_HOTFIX_HOOK(bool, "__GameServices__IsPowerSavingMode_Boolean__Delegate", this);
        return isPowerSavingMode_;
    }
    void SetIsPowerSavingMode(bool value);
    // Lets go of the caches that only the left map relied on.
    virtual void ReleaseMapCacheMemory() = 0;
    // Adds the load-error watchdog to this object (GameErrorWatch::Instance, when there is none).
    virtual GameErrorWatch* AddErrorWatch() = 0;

protected:
    GameServices() = default;
    // The game manager that owns the services (set in its Awake, cleared when it goes).
    static inline GameServices* instance_ = nullptr;

private:
    bool isPowerSavingMode_ = false;
};
