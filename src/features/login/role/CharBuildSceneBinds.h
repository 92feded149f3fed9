#pragma once
// The role scene's bindings: one showcase per career (a male and a female figure with their
// weapons, particles and ground effects), the camera placements, and the camera's flight from
// the overview to a career's placement when a career is picked on the creation page. The
// figures stand ready and, 5 to 10 s on (looked at when one of their states ends), flourish.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

// A figure's ground effect.
struct CharEnvironment {
    engine::Ref<engine::GameObject> Particle;
    void Show();
    void Hide();
};

struct CharBuildCharInfo {
    engine::Ref<engine::GameObject> Char;
    engine::Ref<engine::GameObject> Weapon, LeftWeapon;
    std::vector<engine::Ref<engine::GameObject>> Particle;
    ::CharEnvironment CharEnvironment;
    std::string Audio;
    void ShowWeapon(bool isShow);
};

struct SelectCharInfo {
    CharBuildCharInfo MaleCharInfo, FemaleCharInfo;
    int32_t Carr = 0;
    int32_t InitSex = 0;
    int32_t TargetCameraInfoIndex = 0;
    engine::Ref<engine::GameObject> HideEnvironment;
    int32_t curSex = 0;
    engine::Ref<engine::Animator> maleAnimator, femaleAnimator;
    float lastWreckTime = -1;
    float spaceTime = 0;

    void ChangeSex(int32_t sex);
    void ShowChar(bool isShow);
    void ShowAllChar();
    void ShowAllWeapon(bool isshow);
    void Hide();
    void Reset();
    void HidParticle();
    static void InItParticle(const std::vector<engine::Ref<engine::GameObject>>& particle, bool isShow);
    void InitAnimator(const engine::Ref<engine::Animator>& animator);
    void BindAnimatoEvent();
    void UpdateTime();
    void UpdateWreck();
    engine::Ref<engine::Animator> MaleAnimator();
    engine::Ref<engine::Animator> FemaleAnimator();
};

struct CameraInfo {
    engine::Ref<engine::Transform> CameraTrans;
    float CameraFieldOfView = 60;
};

// On the figures' animator states: tells its listeners when its state has been left.
class AnimatorStateCreatRoleBehavior : public engine::StateMachineBehaviour {
public:
    std::vector<std::function<void()>> AnimatorExit;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};
class CharCreateJshowBehavior : public engine::StateMachineBehaviour {};
class CharCreateYshowBehavior : public engine::StateMachineBehaviour {};

class CharBuildSceneBinds : public engine::Behaviour {
public:
    CharBuildSceneBinds();
    ~CharBuildSceneBinds() override;

    void Start() override;

    engine::Ref<engine::GameObject> AllRootGo;
    engine::Ref<engine::Camera> MainCamera;
    std::vector<SelectCharInfo> SelectCharbuilderInfos;
    // Two per placement index: 2k the male, 2k + 1 the female figure's; index 0 the overview.
    std::vector<CameraInfo> CameraInfos;
    float CameraToCharTime = 0.1f;
    float CameraBackTime = 0.1f;
    SelectCharInfo* curSelectCharinfo = nullptr;
    engine::RoutineHandle cameraMoveIenum;

    void OnSelectChar(int32_t carr, int32_t sex);
    void OnSelectCharCarr(int32_t carr, int32_t sex);
    void OnSelectCharSex(int32_t sex);
    void ShowHideSelectChar(bool flag);
    void ResetSelectCharInfo();
    void ShowAllWeapon(bool isshow);
    void SetMainCameraTotaget(int32_t index, int32_t sex);
    SelectCharInfo* GetCurSelectCharInfo(int32_t carr);
    const CameraInfo* GetCameraInfo(int32_t index, int32_t sex) const;
    engine::Routine CameraMoveIenum(int32_t srcCameraInfoIndex, int32_t targetCameraInfoIndex, float totalTime,
                                    int32_t sex);

private:
    void StopFlight();
};
