/*
 * Moves the scale, rotation and colour of a mesh or projector effect on the fixed step, shows and
 * hides a particle object on a timer, and switches a stack of layers by count. The animated effect
 * captures its pose in Start, waits out a delay, advances in Step and puts angles and scale back
 * in OnDisable, so a reused object starts from the captured pose. The timer reads unscaled time,
 * so slow motion does not stretch it. The three types share no state.
 */
#include "world/effects/EffectTemplateParts.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "hotfix/Hook.h"

// DeltaTime, the configured wait, is registered; deltaTime, its countdown, is run-time state and
// is not. The two names differ only in the case of the first letter.
CORV_TYPE(EffectControWithPartical, engine::Behaviour,
          engine::Field("scaleValue", &EffectControWithPartical::scaleValue),
          engine::Field("scaleX", &EffectControWithPartical::scaleX), engine::Field("scaleY", &EffectControWithPartical::scaleY),
          engine::Field("scaleZ", &EffectControWithPartical::scaleZ),
          engine::Field("angleX", &EffectControWithPartical::angleX),
          engine::Field("angleY", &EffectControWithPartical::angleY),
          engine::Field("angleZ", &EffectControWithPartical::angleZ), engine::Field("axis", &EffectControWithPartical::axis),
          engine::Field("angleSpeedZoom", &EffectControWithPartical::angleSpeedZoom),
          engine::Field("ScaleSpeedZoom", &EffectControWithPartical::ScaleSpeedZoom),
          engine::Field("lifetime", &EffectControWithPartical::lifetime),
          engine::Field("ColorLifetime", &EffectControWithPartical::ColorLifetime),
          engine::Field("colorNameIndex", &EffectControWithPartical::colorNameIndex),
          engine::Field("nameArry", &EffectControWithPartical::nameArry),
          engine::Field("isLoop", &EffectControWithPartical::isLoop),
          engine::Field("IsRotateWithAngle", &EffectControWithPartical::IsRotateWithAngle),
          engine::Field("totalScale", &EffectControWithPartical::totalScale),
          engine::Field("DeltaTime", &EffectControWithPartical::DeltaTime));
CORV_TYPE(AutoPlayParticle, engine::Behaviour, engine::Field("coreParticle", &AutoPlayParticle::coreParticle),
          engine::Field("autoPlayTime", &AutoPlayParticle::autoPlayTime),
          engine::Field("autoDieTime", &AutoPlayParticle::autoDieTime));
CORV_TYPE(AutoPlayParticleSuperposed, engine::Behaviour,
          engine::Field("StartGameObject", &AutoPlayParticleSuperposed::StartGameObject),
          engine::Field("allParticleSuperposeds", &AutoPlayParticleSuperposed::allParticleSuperposeds));

namespace {

// Holding t between 0 and 1 makes a long step land on b instead of swinging past it: t = 1.5 gives
// b.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return a + (b - a) * t;
}

}  // namespace

// ---- procedural mesh and projector effects ----

void EffectControWithPartical::Start() {
    CORV_HOTFIX_HOOK(void, "__EffectControWithPartical__Start_Void__Delegate", this);
    TargetObj = gameObject()->transform();
    initAngles = TargetObj->localEulerAngles();
    initScale = TargetObj->localScale();
    // Either component may be absent. Where both exist, the projector takes precedence for the
    // size under totalScale and for the colour.
    projector = gameObject()->GetComponent<engine::Projector>();
    if (projector) othSize = projector->orthographicSize;
    meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    started_ = true;
}

void EffectControWithPartical::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__EffectControWithPartical__OnEnable_Void__Delegate", this);
    deltaTime = DeltaTime;
}

void EffectControWithPartical::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__EffectControWithPartical__FixedUpdate_Void__Delegate", this);
    Step(engine::Time().fixedDeltaTime());
}

void EffectControWithPartical::Step(float dt) {
    CORV_HOTFIX_HOOK(void, "__EffectControWithPartical__Step_Single_Void__Delegate", this, dt);
    if (!TargetObj) return;
    // The step that uses up the wait returns too, and its remainder is not carried over. A wait of
    // 0.05 with steps of 0.02 goes 0.03, 0.01, -0.01, so the fourth step is the first to move
    // anything.
    if (deltaTime > 0) {
        deltaTime -= dt;
        return;
    }
    // Time advances inside this block alone, so an effect that does not loop holds its last pose
    // once lifetime is reached. The curves are read before the time is added, so t starts at 0 and
    // stays below 1.
    if (timeCount < lifetime) {
        if (IsRotateWithAngle) {
            engine::Vector3 e = TargetObj->localEulerAngles();
            // The angles are degrees per lifetime, not per second: 360 over a lifetime of 2 turns
            // 3.6 degrees in a step of 0.02. The other branch turns by angleSpeedZoom degrees per
            // second.
            const float k = lifetime > 0 ? dt / lifetime : 0;
            e = engine::Vector3(std::fmod(e.x + angleX * k, 360.0f), std::fmod(e.y + angleY * k, 360.0f),
                                std::fmod(e.z + angleZ * k, 360.0f));
            TargetObj->SetLocalEulerAngles(e);
        } else {
            TargetObj->Rotate(axis, dt * angleSpeedZoom);
        }
        const float t = lifetime > 0 ? timeCount / lifetime : 1;
        const float ease = ScaleSpeedZoom * dt;
        if (totalScale && projector) {
            // Each step closes a share of the remaining gap, 2% for a zoom of 1 and a step of
            // 0.02. The cap at 1 prevents overshoot, which Lerp does for the scale branches.
            projector->orthographicSize += (othSize * scaleValue - projector->orthographicSize) * std::fmin(ease, 1.0f);
        } else if (totalScale) {
            TargetObj->SetLocalScale(Lerp(TargetObj->localScale(), engine::Vector3(scaleValue, scaleValue, scaleValue), ease));
        } else {
            const engine::Vector3 want(scaleX.Evaluate(t) * initScale.x, scaleY.Evaluate(t) * initScale.y,
                                       scaleZ.Evaluate(t) * initScale.z);
            // The first step of a pass takes the curve's value outright, so the easing does not
            // start from an unrelated scale.
            if (timeCount == 0) TargetObj->SetLocalScale(want);
            else TargetObj->SetLocalScale(Lerp(TargetObj->localScale(), want, ease));
        }
        CalculateGrandient(t);
        timeCount += dt;
    }
    // Stands outside the block above so that the step reaching lifetime also rewinds. An angle of
    // exactly 360 on one axis is enough to leave the rotation where it is.
    if (timeCount >= lifetime && isLoop) {
        timeCount = 0;
        if (IsRotateWithAngle && angleX != 360 && angleY != 360 && angleZ != 360) TargetObj->SetLocalEulerAngles(initAngles);
        if (projector) projector->orthographicSize = othSize;
        else TargetObj->SetLocalScale(initScale);
    }
}

void EffectControWithPartical::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__EffectControWithPartical__OnDisable_Void__Delegate", this);
    // Disabled before its first start nothing has been captured yet: "restoring" would stamp the
    // defaults over the object's own angles and scale.
    if (!started_) return;
    engine::Ref<engine::Transform> t = TargetObj ? TargetObj : gameObject()->transform();
    t->SetLocalEulerAngles(initAngles);
    t->SetLocalScale(initScale);
    // Puts the start colour back on the material, which would otherwise keep the colour of the
    // last step. Zero time also makes the next show take its first scale outright.
    CalculateGrandient(0);
    timeCount = 0;
}

// Expects time as a share of the lifetime, 0 to 1, not seconds. A projector without a material
// ends the call; the mesh renderer is not tried in its place.
void EffectControWithPartical::CalculateGrandient(float time) {
    CORV_HOTFIX_HOOK(void, "__EffectControWithPartical__CalculateGrandient_Single_Void__Delegate", this, time);
    std::shared_ptr<engine::Material> material;
    if (projector) material = projector->material;
    else if (meshRenderer) material = meshRenderer->material();
    if (!projector && !meshRenderer) {
        engine::LogError("没有Projector或者MeshRenderer组件！");
        return;
    }
    if (!material || colorNameIndex < 0 || size_t(colorNameIndex) >= nameArry.size()) return;
    material->SetColor(nameArry[size_t(colorNameIndex)], ColorLifetime.Evaluate(time));
}

// ---- periodic replay ----

void AutoPlayParticle::Start() {
    CORV_HOTFIX_HOOK(void, "__AutoPlayParticle__Start_Void__Delegate", this);
    // Despite their names both fields hold the next due time. Started at 10 with a play time of 5
    // and a die time of 2, the object goes off just after 12, on after 15 and off after 17.
    const float now = engine::Time().unscaledTime();
    lastPlayTime = now + autoPlayTime;
    lastDieTime = now + autoDieTime;
}

void AutoPlayParticle::Update() {
    CORV_HOTFIX_HOOK(void, "__AutoPlayParticle__Update_Void__Delegate", this);
    const float now = engine::Time().unscaledTime();
    // Both deadlines count from the current time, so a late frame shifts the schedule and causes
    // no burst of replays. With a die time longer than the play time, each replay pushes the
    // switch-off further away.
    if (now > lastPlayTime) {
        lastPlayTime = now + autoPlayTime;
        lastDieTime = now + autoDieTime;
        if (coreParticle) coreParticle->SetActive(true);
    }
    // The value -1 marks the switch-off as done, so it happens once per play.
    if (lastDieTime != -1 && now > lastDieTime) {
        lastDieTime = -1;
        if (coreParticle) coreParticle->SetActive(false);
    }
}

// ---- stacked layers ----

void AutoPlayParticleSuperposed::PlayParticleSuperposed(int count) {
    CORV_HOTFIX_HOOK(void, "__AutoPlayParticleSuperposed__PlayParticleSuperposed_Int32_Void__Delegate", this, count);
    // A count of 2 shows entries 0 and 1 and hides the rest; zero or less hides all. Null entries
    // still use up an index.
    for (size_t i = 0; i < allParticleSuperposeds.size(); ++i)
        if (allParticleSuperposeds[i]) allParticleSuperposeds[i]->SetActive(int(i) < count);
}

void AutoPlayParticleSuperposed::InitData() {
    CORV_HOTFIX_HOOK(void, "__AutoPlayParticleSuperposed__InitData_Void__Delegate", this);
    for (const auto& go : allParticleSuperposeds)
        if (go) go->SetActive(false);
    // Comes after the loop so that the start object ends up shown even if it is also one of the
    // layers.
    if (StartGameObject) StartGameObject->SetActive(true);
}
