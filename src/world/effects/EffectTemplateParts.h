#pragma once
// Small parts of effect templates: the procedural rotation, scale and colour of mesh and
// projector effects, the periodic replay of a core particle, and the layers shown by a buff's
// stack count.
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Projector;
class Transform;
}  // namespace engine

class EffectControWithPartical : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void CalculateGrandient(float time);
    // One step of the animation (the fixed step's work, for a given step time).
    void Step(float dt);

    float scaleValue = 1;
    engine::AnimationCurve scaleX = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve scaleY = engine::AnimationCurve::Constant(0, 1, 1);
    engine::AnimationCurve scaleZ = engine::AnimationCurve::Constant(0, 1, 1);
    float angleX = 0, angleY = 0, angleZ = 0;
    engine::Vector3 axis{0, 1, 0};
    float angleSpeedZoom = 60;
    float ScaleSpeedZoom = 1;
    float lifetime = 2;
    engine::Gradient ColorLifetime;
    int colorNameIndex = 0;
    std::vector<std::string> nameArry{"_Color", "_TintColor"};
    bool isLoop = true;
    bool IsRotateWithAngle = false;
    bool totalScale = false;
    float DeltaTime = 0;

    engine::Ref<engine::Transform> TargetObj;
    engine::Vector3 initAngles{}, initScale{1, 1, 1};
    float othSize = 0;
    float deltaTime = 0;
    float timeCount = 0;
    engine::Ref<engine::Projector> projector;
    engine::Ref<engine::MeshRenderer> meshRenderer;

private:
    bool started_ = false;
};

class AutoPlayParticle : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> coreParticle;
    float autoPlayTime = 0;
    float autoDieTime = 2;
    float lastPlayTime = 0;
    float lastDieTime = -1;
};

class AutoPlayParticleSuperposed : public engine::Behaviour {
public:
    void PlayParticleSuperposed(int count);
    void InitData();
    void OnDisable() override {
        CORV_HOTFIX_HOOK(void, "__AutoPlayParticleSuperposed__OnDisable_Void__Delegate", this);
        InitData();
    }

    engine::Ref<engine::GameObject> StartGameObject;
    std::vector<engine::Ref<engine::GameObject>> allParticleSuperposeds;
};
