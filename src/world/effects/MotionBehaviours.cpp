#include "world/effects/MotionBehaviours.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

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
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vector3 EBezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

Vector3 EBezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 EBezier::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

void BulletMove::OnEnable() {
    engine::Ref<engine::Transform> t = gameObject()->transform();
    InitLocalPos = t->localPosition();
    const float now = engine::Time().time();
    startMoveTimer = now + MoveDelay;
    moveEndTimer = now + MoveDelay + MoveTotalTime;
    moveSpeed = MoveTotalTime > 0 ? (TargetPosition - t->position()) * (1 / MoveTotalTime) : Vector3{};
}

void BulletMove::Update() {
    const float now = engine::Time().time();
    if (now < startMoveTimer || now > moveEndTimer) return;
    engine::Ref<engine::Transform> t = gameObject()->transform();
    t->SetPosition(t->position() + moveSpeed * engine::Time().deltaTime());
}

void BulletMove::OnDisable() { gameObject()->transform()->SetLocalPosition(InitLocalPos); }

void RotateAroundInRange::OnEnable() {
    gameObject()->transform()->SetLocalEulerAngles(Vector3(engine::Random::Range(Xmin, Xmax),
                                                           engine::Random::Range(Ymin, Ymax),
                                                           engine::Random::Range(Zmin, Zmax)));
}

void RandomYAngle::OnEnable() {
    engine::Ref<engine::Transform> t = gameObject()->transform();
    const Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles(Vector3(e.x, engine::Random::Range(-180.0f, 180.0f), e.z));
}

void SelfRotate::Update() {
    gameObject()->transform()->Rotate(Vector3(0, 0, 1), speed * engine::Time().deltaTime());
}
