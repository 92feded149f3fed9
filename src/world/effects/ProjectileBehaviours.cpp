/*
 * Steers pooled skill projectiles, either homing on a target or thrown on an arc, and ends their
 * flight. Awake finds the bullet settings and the transform to move; enabling then resets the
 * flight, and Update turns, tests for a hit and moves, in that order. Aim point, start position
 * and rotation are kept in local space, while ray casts run in world space. A hit or an arrival
 * goes through ReportHit to the settings, but a flight that runs out of distance goes straight to
 * EndFlight and reports nothing.
 */
#include "world/effects/ProjectileBehaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "hotfix/Hook.h"

using engine::Vector3;

CORV_TYPE(MagicProjectileFlightBase, engine::Behaviour,
          engine::Field("IsParentMove", &MagicProjectileFlightBase::IsParentMove),
          engine::Field("HitShowEffect", &MagicProjectileFlightBase::HitShowEffect),
          engine::Field("randomPositionRadius", &MagicProjectileFlightBase::randomPositionRadius),
          engine::Field("RotateSpeedTimeFactor", &MagicProjectileFlightBase::RotateSpeedTimeFactor),
          engine::Field("RotateSpeedDeviationFactor", &MagicProjectileFlightBase::RotateSpeedDeviationFactor),
          engine::Field("DeviationAngleThreshold", &MagicProjectileFlightBase::DeviationAngleThreshold));
CORV_TYPE(MagicProjectileCollisionBehavior, MagicProjectileFlightBase,
          engine::Field("XRange", &MagicProjectileCollisionBehavior::XRange),
          engine::Field("YRange", &MagicProjectileCollisionBehavior::YRange));
CORV_TYPE(MagicRealProjectileCollisionBehavior, MagicProjectileFlightBase,
          engine::Field("StartSpeend", &MagicRealProjectileCollisionBehavior::StartSpeend),
          engine::Field("SpeendScale", &MagicRealProjectileCollisionBehavior::SpeendScale),
          engine::Field("Gravity", &MagicRealProjectileCollisionBehavior::Gravity),
          engine::Field("GravityDis", &MagicRealProjectileCollisionBehavior::GravityDis));

engine::Ref<engine::EffectSettings> MagicProjectileFlightBase::FindSettings(engine::GameObject& from) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::EffectSettings>,
                     "__MagicProjectileFlightBase__FindSettings_GameObject_EffectSettings__Delegate", nullptr, &from);
    // The walk starts at the object itself and searches the whole subtree of each ancestor, so
    // settings on a sibling branch are found too. The lowest level that has any wins.
    for (engine::Ref<engine::Transform> t = from.transform(); t; t = t->parent())
        if (auto s = t->gameObject()->GetComponentInChildren<engine::EffectSettings>(true)) return s;
    return {};
}

void MagicProjectileFlightBase::Awake() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileFlightBase__Awake_Void__Delegate", this);
    settings = FindSettings(*gameObject());
    engine::Ref<engine::Transform> own = transform();
    // With IsParentMove set, the parent carries the flight and this object rides along; a root
    // object moves itself.
    cacheMoveTrans = IsParentMove && own->parent() ? own->parent() : own;
    // Taken once, so that each later enabling can put the projectile back where it was placed.
    startLocalPosition = cacheMoveTrans->localPosition();
}

float MagicProjectileFlightBase::ColliderRadius() const {
    CORV_HOTFIX_HOOK(float, "__MagicProjectileFlightBase__ColliderRadius_Single__Delegate", this);
    return settings ? settings->ColliderRadius : 0;
}
int MagicProjectileFlightBase::HitLayers() const {
    CORV_HOTFIX_HOOK(int, "__MagicProjectileFlightBase__HitLayers_Int32__Delegate", this);
    // Without settings the mask is -1, which has every bit set, so no layer is filtered out.
    return settings ? settings->LayerMask : -1;
}

void MagicProjectileFlightBase::BeginFlight() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileFlightBase__BeginFlight_Void__Delegate", this);
    // The seed is drawn once per flight. AimAtTarget can then run every frame and keep the same
    // offset from a moving target instead of jittering.
    randomRadiusSeed = engine::Random::insideUnitCircle();
    if (settings && settings->Target) tTarget = settings->Target->transform();
    // A pooled projectile must not report the last flight's target.
    hit = engine::RaycastHit{};
}

void MagicProjectileFlightBase::AimAtTarget() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileFlightBase__AimAtTarget_Void__Delegate", this);
    // With no target the last aim point stays in force.
    if (!tTarget) return;
    engine::Transform& moved = *cacheMoveTrans;
    engine::Ref<engine::Transform> space = moved.parent() ? moved.parent() : cacheMoveTrans;
    // The scatter lies in the horizontal plane of the local space: a radius of 2 and a seed of
    // (0.5, -0.25) shift the aim by (1, 0, -0.5).
    cacheTargetPosition = space->InverseTransformPoint(tTarget->position()) +
                          Vector3(randomRadiusSeed.x * randomPositionRadius, 0, randomRadiusSeed.y * randomPositionRadius);
}

// Blends the local rotation towards the aim point by a weight that grows with flight time and
// jumps when the projectile strays. RotateSpeed is that weight, not an angle, and it accumulates
// over calls, so OnEnable has to zero it.
void MagicProjectileFlightBase::Turn(Vector3 flightStart, float dt) {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileFlightBase__Turn_Object_Single_Void__Delegate", this, flightStart, dt);
    engine::Transform& moved = *cacheMoveTrans;
    const engine::Quaternion q0 = moved.localRotation();
    const Vector3 look = cacheTargetPosition - moved.localPosition();
    // At the aim point there is no direction left to look in, so the current rotation is kept.
    const engine::Quaternion q1 = look.sqrMagnitude() > 1e-12f ? engine::Quaternion::LookRotation(look) : q0;
    RotateSpeed += dt * RotateSpeedTimeFactor;
    // The angle is measured at the aim point, between the lines to the start and to the current
    // position; a straight flight keeps it near 0.
    const float deviation =
        Vector3::Angle(cacheTargetPosition - flightStart, cacheTargetPosition - moved.localPosition());
    // The extra is in degrees times the factor: 60 degrees over a threshold of 45 with a factor of
    // 0.01 adds 0.6, while a factor of 1 adds 60 and the clamp turns the projectile fully at once.
    const float extra = deviation > DeviationAngleThreshold ? deviation * RotateSpeedDeviationFactor : 0;
    moved.SetLocalRotation(engine::Quaternion::Lerp(q0, q1, engine::Mathf::Clamp01(RotateSpeed + extra)));
}

bool MagicProjectileFlightBase::Accepts(const engine::RaycastHit& h) const {
    CORV_HOTFIX_HOOK(bool, "__MagicProjectileFlightBase__Accepts_Object_Boolean__Delegate", this, &h);
    // Without settings any ray hit counts.
    return !settings || settings->AcceptsHit(h);
}

void MagicProjectileFlightBase::ReportHit() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileFlightBase__ReportHit_Void__Delegate", this);
    if (settings) settings->OnCollisionHandler(engine::CollisionInfo{false, {}, hit});
    // EndFlight is virtual, so a ballistic flight also resets its hit effect here. The report goes
    // out first, while this object has not yet been switched off by it.
    EndFlight();
}

void MagicProjectileFlightBase::EndFlight() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileFlightBase__EndFlight_Void__Delegate", this);
    if (HitShowEffect) HitShowEffect->SetActive(true);
    gameObject()->SetActive(false);
}

// ---- homing

void MagicProjectileCollisionBehavior::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileCollisionBehavior__OnEnable_Void__Delegate", this);
    BeginFlight();
    moveSpeed = settings ? settings->MoveSpeed : 0;
    maxMoveDistance = settings ? settings->MoveDistance : 0;
    moveDistance = 0;
    RotateSpeed = 0;
    engine::Transform& moved = *cacheMoveTrans;
    moved.SetLocalPosition(startLocalPosition);
    moved.SetLocalEulerAngles(
        {engine::Random::Range(XRange.x, XRange.y), engine::Random::Range(YRange.x, YRange.y), 0});
    // Holds the local position, the space in which Turn compares it with the aim point. It must be
    // read after the reset above.
    startWorldPos = moved.localPosition();
    if (HitShowEffect) HitShowEffect->SetActive(false);
    AimAtTarget();
}

void MagicProjectileCollisionBehavior::Update() {
    CORV_HOTFIX_HOOK(void, "__MagicProjectileCollisionBehavior__Update_Void__Delegate", this);
    const float dt = engine::Time().deltaTime();
    if (!cacheMoveTrans) return;
    // Aiming again each frame is what makes the flight follow a moving target.
    AimAtTarget();
    Turn(startWorldPos, dt);
    engine::Transform& moved = *cacheMoveTrans;
    const float step = moveSpeed * dt;
    engine::RaycastHit h;
    // The ray covers this frame's step plus the radius before anything moves, so a fast projectile
    // cannot skip a thin collider. A speed of 20 at 0.02 seconds and a radius of 0.1 give a reach
    // of 0.5.
    if (engine::Physics::Raycast(moved.position(), moved.forward(), h, step + ColliderRadius(), HitLayers())) {
        hit = h;
        if (Accepts(hit)) {
            ReportHit();
            return;
        }
    }
    if (Vector3::Distance(moved.localPosition(), cacheTargetPosition) <= ColliderRadius() + step) {
        ReportHit();
        return;
    }
    moved.SetPosition(moved.position() + moved.forward() * step);
    moveDistance += std::fabs(step);
    if (moveDistance > maxMoveDistance) EndFlight();
}

// ---- ballistic

void MagicRealProjectileCollisionBehavior::Awake() {
    CORV_HOTFIX_HOOK(void, "__MagicRealProjectileCollisionBehavior__Awake_Void__Delegate", this);
    // The base must run first, as it sets cacheMoveTrans.
    MagicProjectileFlightBase::Awake();
    startlocalEulerAngles = cacheMoveTrans->localEulerAngles();
    startGravity = Gravity;
}

void MagicRealProjectileCollisionBehavior::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__MagicRealProjectileCollisionBehavior__OnEnable_Void__Delegate", this);
    BeginFlight();
    // InitSpeend scales Gravity in place; without this reset the scaling would build up from
    // flight to flight.
    Gravity = startGravity;
    if (SpeendScale <= 0) SpeendScale = 1;
    // InitSpeend reads the aim point, so it has to be set before. It is not refreshed in Update:
    // the arc is fixed at launch.
    AimAtTarget();
    moveDistance = 0;
    maxMoveDistance = settings ? settings->MoveDistance : 0;
    RotateSpeed = 0;
    engine::Transform& moved = *cacheMoveTrans;
    moved.SetLocalPosition(startLocalPosition);
    moved.SetLocalEulerAngles(startlocalEulerAngles);
    if (HitShowEffect) HitShowEffect->SetActive(false);
    InitSpeend();
    nowMoveDistance = {};
    ishit = false;
}

void MagicRealProjectileCollisionBehavior::InitSpeend() {
    CORV_HOTFIX_HOOK(void, "__MagicRealProjectileCollisionBehavior__InitSpeend_Void__Delegate", this);
    const Vector3 S = startLocalPosition, T = cacheTargetPosition;
    const float dx = std::fabs(T.x - S.x), dz = std::fabs(T.z - S.z);
    // The longer horizontal axis sets pace and gravity. The floor of 2 keeps the divisions below
    // away from zero and SpeendScale at 0.5 or more.
    const float c = std::max({dx, dz, 2.0f});
    // Longer throws play faster: a c of 2 gives 0.5, a c of 10 gives 2.
    SpeendScale = (c - 2) * 0.1875f + 0.5f;
    // Gravity falls with the square of the distance: with GravityDis 10, a c of 5 turns 9.8 into
    // 39.2 and a c of 20 turns it into 2.45.
    Gravity = Gravity * (GravityDis / c) * (GravityDis / c);
    SpeendDir = dz >= dx ? SpeendDirType::SpeendZ : SpeendDirType::SpeendX;
    const bool alongZ = SpeendDir == SpeendDirType::SpeendZ;
    const float mainDist = alongZ ? dz : dx;
    const float speed = StartSpeend > 0 ? StartSpeend : 1;
    // Flight time along the longer axis, before SpeendScale. The floor avoids a division by zero
    // when the aim point is straight above or below the start.
    const float t = std::max(mainDist / speed, 1e-4f);
    positiveDirection = ((alongZ ? T.z - S.z : T.x - S.x) >= 0) ? 1 : -1;
    // Times Gravity, this is the upward speed that meets the height difference after t. With t 2,
    // Gravity 10 and an aim point 4 higher, rise is (4 + 0.8) / 4 = 1.2; the launch speed of 12
    // then gives a height of 24 - 20 = 4.
    const float rise = T.y == S.y ? t / 2 : (t * t + 2 * (T.y - S.y) / Gravity) / (2 * t);
    // The shorter axis covers its distance in the same t, so both axes arrive together.
    const float other = (alongZ ? T.x - S.x : T.z - S.z) / t;
    NowSpeend = alongZ ? Vector3(other, rise * Gravity, speed * positiveDirection)
                       : Vector3(speed * positiveDirection, rise * Gravity, other);
}

void MagicRealProjectileCollisionBehavior::Land() {
    CORV_HOTFIX_HOOK(void, "__MagicRealProjectileCollisionBehavior__Land_Void__Delegate", this);
    ishit = true;
    // Snaps onto the aim point, so the flight ends there even when a ray hit or the distance limit
    // stopped it earlier.
    cacheMoveTrans->SetLocalPosition(cacheTargetPosition);
}

void MagicRealProjectileCollisionBehavior::Update() {
    CORV_HOTFIX_HOOK(void, "__MagicRealProjectileCollisionBehavior__Update_Void__Delegate", this);
    const float dt = engine::Time().deltaTime();
    if (!cacheMoveTrans) return;
    engine::Transform& moved = *cacheMoveTrans;
    Turn(startLocalPosition, dt);
    // SpeendScale multiplies the time step both here and in the move below, so it changes how fast
    // the arc is flown but not its shape.
    NowSpeend.y -= dt * Gravity * SpeendScale;
    const engine::Ref<engine::Transform> parent = moved.parent();
    const Vector3 dir = parent ? parent->localToWorldMatrix().MultiplyPoint3x4(NowSpeend) : NowSpeend;
    // This is the previous frame's move, since the new one is worked out further down. OnEnable
    // clears it, so the first test after enabling reaches only as far as the radius.
    const float stepLen = nowMoveDistance.magnitude();
    engine::RaycastHit h;
    if (dir.sqrMagnitude() > 1e-12f &&
        engine::Physics::Raycast(moved.position(), dir, h, stepLen + ColliderRadius(), HitLayers())) {
        hit = h;
        if (Accepts(hit)) {
            Land();
            ReportHit();
            return;
        }
    }
    if (Vector3::Distance(moved.localPosition(), cacheTargetPosition) <= ColliderRadius() + stepLen) {
        Land();
        ReportHit();
        return;
    }
    nowMoveDistance = ishit ? Vector3{} : NowSpeend * (dt * SpeendScale);
    moved.SetLocalPosition(moved.localPosition() + nowMoveDistance);
    moveDistance += nowMoveDistance.magnitude();
    if (moveDistance > maxMoveDistance) {
        Land();
        EndFlight();
    }
}

void MagicRealProjectileCollisionBehavior::EndFlight() {
    CORV_HOTFIX_HOOK(void, "__MagicRealProjectileCollisionBehavior__EndFlight_Void__Delegate", this);
    // The hit effect is turned upright in world space before the base shows it, whatever way the
    // projectile was facing.
    if (HitShowEffect) HitShowEffect->transform()->SetRotation(engine::Quaternion::identity());
    MagicProjectileFlightBase::EndFlight();
}
