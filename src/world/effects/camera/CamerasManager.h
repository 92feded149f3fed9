#pragma once
// The screen and camera effects of the world camera: the lens-distortion pulse of skills and of
// an instance's end, the level-up and lanse screen objects, the charge effect, the map-change
// water ripples, the scene's bloom and weather effect, the follow camera's on/off switch and the
// depth-of-field mode behind full-screen panels. One instance, on a scene object.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

namespace engine {
class Bloom;
class GameObject;
class LensDistortion;
}  // namespace engine
class FreeLookCam;

struct LensDistortParam {
    float DistorionValue = 0;
    float CubicDistortionValue = 0;
    float ScaleValue = 1;
};

// None 0, Snow 1, Rain 2 (the scene layer's terrain manager defines it).
enum class eSceneCameraEffectType : int32_t;

struct SceneCameraEffect {
    eSceneCameraEffectType EffectType{};
    engine::Ref<engine::GameObject> EffectGo;
};

class CamerasManager : public engine::Behaviour {
public:
    static constexpr float kTimedEffectTime = 2.5f;
    static constexpr float kCopyEndDistortTime = 1.5f;

    CamerasManager();
    ~CamerasManager() override;
    static CamerasManager* Instance() {
        CORV_HOTFIX_HOOK(CamerasManager*, "__CamerasManager__get_Instance_CamerasManager__Delegate", nullptr);
        return _instance;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowHideCameraDistortion(bool isShow);
    void ShowCopyEndCamera(bool isShow, std::function<void()> act);
    void ShowUpGradeEffect();
    void ShowlanseEffect();
    void ShowChongPingEff();
    void MapChangeCameraEff(float stayTm);
    void ChangeWaterEff(bool isenable);
    bool SetBloomParam(float threshold, float intensity);
    void LoadSceneCameraEffect(eSceneCameraEffectType effectType);
    void ShowHideFashionShow(bool flag);
    void ShowHideDofCamera(bool flag);
    void Dispose();

    engine::Ref<engine::LensDistortion> lensDistor;
    LensDistortParam StartDistortParam, EndDistortParam;
    int ToDistortTime = 1000;
    int BackDistortTime = 1000;
    float distortStartTime = 0;
    engine::RoutineHandle distortIEnum;
    engine::Ref<engine::GameObject> UpGradeEffect;
    engine::RoutineHandle upgradeEffectIEnum;
    engine::Ref<engine::GameObject> LanseScreenEffct;
    engine::RoutineHandle LanseScreenIEnum;
    int ChongPingEffId = 0;
    engine::Ref<engine::GameObject> ChongPingEff;
    float ChongpingShowTime = 0.5f;
    engine::RoutineHandle chongpingIEnum;
    // The water ripple screen effects (enabled and disabled as objects).
    std::vector<engine::Ref<engine::GameObject>> waterEffs;
    engine::Ref<engine::Bloom> Bloom;
    engine::Ref<FreeLookCam> FollowCamera;
    std::vector<SceneCameraEffect> AllCameraEffectType;
    engine::Ref<engine::Behaviour> dofCameraDeprecated;
    std::function<void()> _act;

private:
    bool LensAllowed() const;
    void SetStartValues();
    void ResetLens();
    void Blend(const LensDistortParam& a, const LensDistortParam& b, float p, bool withScale);
    engine::Routine DistortRoutine();
    engine::Routine CopyEndRoutine();
    static engine::Routine TimedObject(engine::Ref<engine::GameObject> go, float time);
    engine::Routine ChongPingRoutine();
    void StopAll();

    static inline CamerasManager* _instance = nullptr;
};
