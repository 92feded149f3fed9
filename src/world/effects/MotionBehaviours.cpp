/*
 * Moves and turns the objects of effect templates. The movers and the placement by target put a
 * local position back in OnDisable, so an object switched off and on again does not begin where it
 * last ended. The arc takes its end from the effect settings, gets its points from the quadratic
 * curve and reports a collision when its time is up. The other parts set random angles when
 * enabled, spin steadily, or shift a transform with the gyroscope.
 */
#include "world/effects/MotionBehaviours.h"

#include <algorithm>

#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/effects/EffectSettings.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "world/effects/ProjectileBehaviours.h"

CORV_TYPE(BulletMove, engine::Behaviour, engine::Field("MoveDelay", &BulletMove::MoveDelay),
          engine::Field("TargetPosition", &BulletMove::TargetPosition),
          engine::Field("MoveTotalTime", &BulletMove::MoveTotalTime));
CORV_TYPE(RotateAroundInRange, engine::Behaviour, engine::Field("Xmin", &RotateAroundInRange::Xmin),
          engine::Field("Xmax", &RotateAroundInRange::Xmax), engine::Field("Ymin", &RotateAroundInRange::Ymin),
          engine::Field("Ymax", &RotateAroundInRange::Ymax), engine::Field("Zmin", &RotateAroundInRange::Zmin),
          engine::Field("Zmax", &RotateAroundInRange::Zmax));
CORV_TYPE(RandomYAngle, engine::Behaviour);
CORV_TYPE(SelfRotate, engine::Behaviour, engine::Field("speed", &SelfRotate::speed));

using engine::Vector3;

Vector3 EBezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    CORV_HOTFIX_HOOK(Vector3, "__EBezier__GetPoint_Vector3_Vector3_Vector3_Single_Vector3__Delegate", nullptr, p0, p1,
                     p2, t);
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// The change per unit of t, not a unit vector: at 0 it is twice p1 - p0, at 1 twice p2 - p1.
Vector3 EBezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    CORV_HOTFIX_HOOK(Vector3, "__EBezier__GetFirstDerivative_Object_Object_Object_Single_Object__Delegate", nullptr, p0,
                     p1, p2, t);
    return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

Vector3 EBezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    CORV_HOTFIX_HOOK(Vector3, "__EBezier__GetPoint_Vector3_Vector3_Vector3_Vector3_Single_Vector3__Delegate", nullptr,
                     p0, p1, p2, p3, t);
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 EBezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    CORV_HOTFIX_HOOK(Vector3, "__EBezier__GetFirstDerivative_Object_Object_Object_Object_Single_Object__Delegate",
                     nullptr, p0, p1, p2, p3, t);
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

// The velocity is fixed here in world space, so a TargetPosition changed later counts only from
// the next enabling. A distance of 10 and a MoveTotalTime of 2 give 5 units a second; a time of
// zero gives no movement.
void BulletMove::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BulletMove__OnEnable_Void__Delegate", this);
    engine::Ref<engine::Transform> t = gameObject()->transform();
    InitLocalPos = t->localPosition();
    const float now = engine::Time().time();
    startMoveTimer = now + MoveDelay;
    moveEndTimer = now + MoveDelay + MoveTotalTime;
    moveSpeed = MoveTotalTime > 0 ? (TargetPosition - t->position()) * (1 / MoveTotalTime) : Vector3{};
}

void BulletMove::Update() {
    CORV_HOTFIX_HOOK(void, "__BulletMove__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    // Enabled at 3 with a delay of 0.5 and a time of 2, it moves from 3.5 to 5.5 and then rests.
    if (now < startMoveTimer || now > moveEndTimer) return;
    engine::Ref<engine::Transform> t = gameObject()->transform();
    t->SetPosition(t->position() + moveSpeed * engine::Time().deltaTime());
}

// Returns to the place noted in OnEnable, which the next enabling will read again as its start.
void BulletMove::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__BulletMove__OnDisable_Void__Delegate", this);
    gameObject()->transform()->SetLocalPosition(InitLocalPos);
}

void RotateAroundInRange::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__RotateAroundInRange__OnEnable_Void__Delegate", this);
    gameObject()->transform()->SetLocalEulerAngles(Vector3(engine::Random::Range(Xmin, Xmax),
                                                           engine::Random::Range(Ymin, Ymax),
                                                           engine::Random::Range(Zmin, Zmax)));
}

void RandomYAngle::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__RandomYAngle__OnEnable_Void__Delegate", this);
    engine::Ref<engine::Transform> t = gameObject()->transform();
    const Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles(Vector3(e.x, engine::Random::Range(-180.0f, 180.0f), e.z));
}

void SelfRotate::Update() {
    CORV_HOTFIX_HOOK(void, "__SelfRotate__Update_Void__Delegate", this);
    // Scaling by the frame time makes speed an angle per second, whatever the frame rate.
    gameObject()->transform()->Rotate(Vector3(0, 0, 1), speed * engine::Time().deltaTime());
}

// ---- arcs, ground placement and tilt

CORV_TYPE(Parabola, engine::Behaviour, engine::Field("totalTime", &Parabola::totalTime),
          engine::Field("startAngle", &Parabola::startAngle));
CORV_TYPE(SetStartPosByTarget, engine::Behaviour, engine::Field("IsForward", &SetStartPosByTarget::IsForward),
          engine::Field("offset", &SetStartPosByTarget::offset), engine::Field("settings", &SetStartPosByTarget::settings));
CORV_TYPE(GravityAnimation, engine::Behaviour, engine::Field("target", &GravityAnimation::target),
          engine::Field("maxX", &GravityAnimation::maxX), engine::Field("minX", &GravityAnimation::minX),
          engine::Field("maxY", &GravityAnimation::maxY), engine::Field("minY", &GravityAnimation::minY),
          engine::Field("SpeedController", &GravityAnimation::SpeedController));

// The control point lies a quarter of the way along the ground, raised from the start's height by
// the tangent of the angle over that stretch: from (0, 0, 0) to (8, 0, 0) at 45 degrees it is (2,
// 2, 0).
engine::Vector3 Parabola::CalculateMiddlePoint(engine::Vector3 start, engine::Vector3 end, float startAngle) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Parabola__CalculateMiddlePoint_Object_Object_Single_Object__Delegate", nullptr,
                     start, end, startAngle);
    const float h = engine::Vector2::Distance({start.x, start.z}, {end.x, end.z});
    return {start.x + (end.x - start.x) * 0.25f, start.y + h * 0.25f * std::tan(startAngle * engine::Mathf::Deg2Rad),
            start.z + (end.z - start.z) * 0.25f};
}

// While homing, the target's position is read on each call, so the end of the curve follows it;
// otherwise the position noted in OnEnable holds.
engine::Vector3 Parabola::EndPos() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Parabola__EndPos_Object__Delegate", this);
    if (settings && settings->IsHomingMove && settings->Target) return settings->Target->transform()->position();
    return endPos;
}

void Parabola::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Parabola__OnEnable_Void__Delegate", this);
    settings = MagicProjectileFlightBase::FindSettings(*gameObject());
    StartPos = transform()->position();
    // Must be set before EndPos is asked below, which may fall back on it. Without settings all
    // three curve points coincide and the object stays put until its time is up.
    endPos = settings ? settings->TargetPosition : StartPos;
    point1 = CalculateMiddlePoint(StartPos, EndPos(), startAngle);
    curtime = totalTime;
    isMoving = true;
}

void Parabola::Update() {
    CORV_HOTFIX_HOOK(void, "__Parabola__Update_Void__Delegate", this);
    if (!isMoving) return;
    const float t = totalTime > 0 ? curtime / totalTime : 0;
    // The curve is walked backwards, end point first, as curtime counts down. With totalTime 2 and
    // 0.5 left, t is 0.25 and the end weighs 0.5625. A totalTime of zero goes straight to the end.
    transform()->SetPosition(EBezier::GetPoint(EndPos(), point1, StartPos, t));
    curtime -= engine::Time().deltaTime();
    if (curtime > 0) return;
    // Cleared before the handler is called, so an arrival is reported once per enabling.
    isMoving = false;
    if (settings) settings->OnCollisionHandler(nullptr, engine::CollisionInfo{});
}

void Parabola::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Parabola__OnDisable_Void__Delegate", this);
    isMoving = false;
    transform()->SetLocalPosition({});
}

void SetStartPosByTarget::Awake() {
    CORV_HOTFIX_HOOK(void, "__SetStartPosByTarget__Awake_Void__Delegate", this);
    if (!settings) {
        engine::LogError(" bullet no effectseting");
        settings = MagicProjectileFlightBase::FindSettings(*gameObject());
    }
    // Noted once, before OnEnable first moves the object, so OnDisable can return to the place it
    // had at the beginning.
    initialPos = transform()->localPosition();
}

void SetStartPosByTarget::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__SetStartPosByTarget__OnEnable_Void__Delegate", this);
    if (!settings || !settings->Target) return;
    engine::Transform& t = *transform();
    const engine::Vector3 tp = settings->Target->transform()->position();
    // The world position is set first because the local one read below follows from it. The object
    // keeps its own height.
    t.SetPosition({tp.x, t.position().y, tp.z});
    engine::Vector3 local = t.localPosition() - offset;
    // Drops the sideways part in the parent's space: (3, 1, 6) becomes (0, 1, 6).
    if (IsForward) local.x = 0;
    t.SetLocalPosition(local);
}

void SetStartPosByTarget::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__SetStartPosByTarget__OnDisable_Void__Delegate", this);
    transform()->SetLocalPosition(initialPos);
}

float GravityAnimation::Tool(float value, float max, float min) {
    CORV_HOTFIX_HOOK(float, "__GravityAnimation__Tool_Single_Single_Single_Single__Delegate", nullptr, value, max, min);
    if (value >= max) return max;
    if (value <= min) return min;
    return value;
}

void GravityAnimation::Start() {
    CORV_HOTFIX_HOOK(void, "__GravityAnimation__Start_Void__Delegate", this);
    if (!target) target = transform();
    engine::Input::gyro().enabled = true;
    // Read back rather than assumed: if the gyroscope stays off, Update does nothing.
    gyroscopeEnabled = engine::Input::gyro().enabled;
}

void GravityAnimation::Update() {
    CORV_HOTFIX_HOOK(void, "__GravityAnimation__Update_Void__Delegate", this);
    if (!gyroscopeEnabled || !target) return;
    const engine::Vector3 r = engine::Input::gyro().rotationRate;
    const float dt = engine::Time().deltaTime();
    meanXSpeed = (maxX - minX) / SpeedController;
    meanYSpeed = (maxY - minY) / SpeedController;
    engine::Vector3 p = target->localPosition();
    // Turning about y shifts x the opposite way, and turning about x shifts y. With limits of -50
    // and 50 and a SpeedController of 10 the speed is 10, so a rate of 0.5 over 0.02 seconds moves
    // x by -0.1.
    p.x = Tool(p.x - r.y * meanXSpeed * dt, maxX, minX);
    p.y = Tool(p.y + r.x * meanYSpeed * dt, maxY, minY);
    target->SetLocalPosition(p);
}
