#pragma once
// The settings controller: the device class, the quality level and what each level switches
// in the engine, UI and scene; low-memory clearing; the frame-rate watch and the shown-player
// limit. A plain object the game manager owns and calls each frame. The scene, UI and world
// objects it drives live in layers above this one: start-up installs a Targets object that
// reaches them (each call skipped when its object is absent).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SystemSettingConfig;
class DataBase;

enum class EPhoneType { Low = 0, General = 1, High = 2 };
enum class eGraphicLevel { Low = 0, Medium = 1, High = 2 };
enum class EPhotoType { NPC, Monster, Passerby, Self, Pet, Particle };

class SystemSettingController {
public:
    // One world object the shown-player limit weighs.
    enum class ShownKind { MainCharacter, RemoteCharacter, Npc, Partner, Summon };
    struct ShownObject {
        std::string id;
        ShownKind kind = ShownKind::RemoteCharacter;
        float distSq = 0.0f;  // squared ground distance from the main player
    };

    // What the controller drives above its layer. Each member answers false (or does nothing)
    // when its object does not exist; the defaults are the answers of a client without scene.
    class Targets {
    public:
        virtual ~Targets() = default;
        virtual const DataBase* Database() { return nullptr; }
        virtual void SetCachePanelCount(int) {}
        // Sets or clears one layer bit of the main camera's culling mask; false without camera.
        virtual bool SetMainCameraLayer(int, bool) { return false; }
        virtual void ControlSceneParticle(int) {}
        virtual void ControlStateEffect(bool) {}
        virtual void SetFogEndDistance(float) {}
        virtual void SetWaterEffectLevel(int) {}
        virtual void SetBloom(bool) {}
        virtual void SetBloomPanel(bool) {}
        virtual void SetShadow(bool) {}
        virtual void SetCameraDepth(bool) {}
        virtual void SetCameraHDR(bool) {}
        virtual void SetCameraMSAA(bool) {}
        virtual void ControlModelFlowEffect() {}
        virtual void ControlOtherEquipShow() {}
        virtual void ControlOtherPartner(bool) {}
        virtual void UpdateSceneLevelItem(int) {}
        virtual void LockCamera() {}
        virtual void HideNpc(bool) {}
        virtual void ControlSound(bool) {}
        virtual void ControlMusic(bool) {}
        virtual void SetSoundVolume(float) {}
        virtual void SetMusicVolume(float) {}
        // A map is loaded (the world manager exists).
        virtual bool InMap() { return false; }
        // Stores a settings value through the settings data (falls back to the store).
        virtual void StoreSetting(const std::string& key, const std::string& value);
        virtual std::string ReadSetting(const std::string& key);
        // The player's chosen number of shown objects.
        virtual int ShowPlayerNum() { return 10; }
        // The system dialog with a confirm action; false without the tip manager.
        virtual bool AskConfirm(const std::string&, std::function<void()>) { return false; }
        // The shown-player limit's world: false when the player manager or main player is
        // missing or the main player is in photo mode.
        virtual bool CollectShownObjects(std::vector<ShownObject>&) { return false; }
        // True when CollectShownObjects answers nearest first in the player manager's order,
        // which the limit then keeps as answered.
        virtual bool ShownObjectsInOrder() { return false; }
        // The controller of that id: exists, valid, shielded.
        virtual bool ObjectState(const std::string&, bool& valid, bool& shielded) { return valid = shielded = false; }
        virtual bool EnterShield(const std::string&) { return false; }
        virtual void ExitShield(const std::string&) {}
    };

    // The developer's desktop keys (the command line's --debug-keys; off in a player's run).
    // The game runs them always; keeping them behind this switch is this client's choice, so a
    // player with a keyboard never opens a test panel by accident.
    static inline bool DebugKeys = false;

    static constexpr int kLowMemoryMB = 1501;
    // Shown objects the refresh lists have room for before they grow: a cross-server camp war's
    // crowd (a thousand players, their monsters and the rest).
    static constexpr size_t kShownRoom = 2048;
    static constexpr int interval_UnLoadMemory = 30;

    // testLowMemoryMode: the game manager's scene switch that treats every device as low-memory.
    explicit SystemSettingController(bool testLowMemoryMode);
    ~SystemSettingController();

    // What controllers made from now on drive (start-up installs the client's); null: none.
    static void InstallTargets(std::shared_ptr<Targets> targets);
    // This controller's targets; null restores the sceneless defaults.
    void SetTargets(std::shared_ptr<Targets> targets);
    Targets& targets() { return *targets_; }

    // ---- device class and levels
    void InitSystemShowLevel();
    void UpdateSettingInfo(int level);
    void UpdateSettingInfoInSavePower(int level);
    void GetQualityLevel(int preset);
    void AntialiasingLevel_Settings(int samples);
    void GetSettingConfig(int level);
    void SetCachePanelCount();
    void ControlEffectOnModel(bool on);
    void ControlSceneParticle(int level);
    void ControlStateEffect(bool on);
    void SetFogEndDistance(float fraction);
    void SetWaterEffectLevel(int level);
    void ControlBloom(bool on);
    void ControlBloom_Panel(bool on);
    void ControlShadow(bool on);
    void ControlCameraDepth(bool on);
    void ControlCameraHDR(bool on);
    void ControlModelFlowEffect();
    void ControlOtherEquipShow();
    void ControlOtherParter();
    void ControlFog(bool on);
    void RefreshPhotograph(bool shown, EPhotoType kind);
    void LockCamera();
    void HideNpc(bool hide);
    void ControlSound(bool stop);
    void ControlMusic(bool stop);
    void ControlSoundVolome(float v);
    void ControlMusicVolome(float v);
    bool MapEnableShield() const { return true; }
    void SetParticleLevel(int) {}
    void SetScreenEffect(bool) {}
    void SetMaxSkillEffectShowNum(int) {}
    void SetViewDistance(float) {}
    void ControlCameraLen(bool) {}
    void OnLowMemoryCallBack();
    void ClearMemoryWhenLowMemory();
    int GetDefalSettingLevel();
    void GetDefaultBloomParam();
    EPhoneType GetPhoneLevel() const;
    static std::string GetCpu();
    static bool hasNotchInPhone();
    static int PhotoLayer(EPhotoType kind);

    // ---- read operations (the defaults while no row is selected)
    bool IsLowMemorySize = false;
    int PhoneLevel() const { return phoneLevel; }
    bool ShowLowLevelParticleEffect() const { return phoneLevel == 0; }
    int GraphicLevel() const;
    bool dontShowElf() const;
    int QualityLevel() const;
    int AntialiasingLevel() const;
    bool ShowEffectOnModel() const;
    int ShowParticleLevel() const;
    int MaxParticleShowNum() const;
    void SetMaxParticleShowNum(int n);
    bool ShowStateParticle() const;
    int ShowSceneParticleLevel() const;
    int Waterlevel() const;
    bool ShowBloom() const;
    bool ShowLens() const;
    bool OpenMainCameraDepth() const;
    bool ShowOtherCloth() const;
    bool ShowOtherWing() const;
    bool ShowOtherWeapon() const;
    bool ShowOtherPet() const;
    bool ShowOtherPatner() const;
    bool ShowScreenEffect() const;
    bool ShowFog() const;
    bool ShowModelFlow() const;
    bool ShowJumpEffect() const;
    bool ShowShadow() const;
    bool OpenCameraHDR() const;
    int MaxShowJiJiaCount() const;
    float CameraViewDistancePercent() const;
    float FogEndDistancePercent() const;
    const SystemSettingConfig* curSettingConfig() const { return cur_.get(); }

    std::string CpuInfo;
    int phoneLevel = 1;
    float lastUnloadTime = -99999.0f;
    bool isFirstEnter = true;
    bool isInited = false;
    float defaultBloomThreshold = 0.5f;
    float defaultBloomIntensity = 0.55f;

    // ---- frame-rate watch and shown-player limit
    void update();
    void InitialFpsCheck(std::function<void(int)> callback, float _checkInterval, int _triggerSingleFpsNum,
                         int _triggerAverageFpsNum, bool _isoncecheck);
    void StopFpsCheck() { FpsInitialed = false; }
    void UpdateFps();
    void CheckAverageFps();
    void AutoCheckSwicthFps();
    void SwitchSettingBack();
    void setSettingLevel(int level, int maxNum);
    void OnMaxSettingShowChange(int maxNum);
    void RefreshPlayerNum(bool SetChange);
    // The sort of the shown-player limit: NPC keys halved, nearest first (stable).
    static void SortByDistance(std::vector<ShownObject>& objects);
    // The same order, with the keys and positions sorted in the caller's kept scratch (no
    // temporary buffer once the scratch has room for the crowd).
    static void SortByDistance(std::vector<ShownObject>& objects, std::vector<std::pair<float, uint32_t>>& scratch);

    bool FpsInitialed = false;
    bool isoncecheck = true;
    float updateInterval = 0.5f;
    float previousTime = 0.0f;
    int framecount = 0;
    int fps = 0;
    int triggerSingleFpsNum = 10;
    std::function<void(int)> OnFpsChanged;
    bool checkaverage = false;
    float beginchecktime = 0.0f;
    int previosCheckcount = 0;
    float checkInterval = 5.0f;
    int triggerAverageFpsNum = 13;
    int preSettingLvl = 0;
    int preMaxNum = 0;
    bool AutoSwitched = false;
    float RefreshPlayerNumtimer = 0.0f;
    std::vector<std::string> bcids;
    int unShiedRemotePlayerCount = 10;

private:
    void ApplyAntialiasing(int samples);
    std::unique_ptr<SystemSettingConfig> cur_;
    std::shared_ptr<Targets> targets_;
    std::vector<ShownObject> shownScratch_;
    std::vector<std::pair<float, uint32_t>> sortScratch_;
    // Antialiasing changes waiting their two frames: (frames left, samples).
    std::vector<std::pair<int, int>> pendingAntialiasing_;
};
