#pragma once
// Small parts of effect and model templates that move or turn their object: a straight timed
// flight, random start rotations and a constant spin; and the Bézier curve functions of arcs.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

struct EBezier {
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t);
    static engine::Vector3 GetFirstDerivative(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3, float t);
};

class BulletMove : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    float MoveDelay = 1;
    engine::Vector3 TargetPosition{};
    float MoveTotalTime = 1;
    engine::Vector3 InitLocalPos{};
    engine::Vector3 moveSpeed{};
    float startMoveTimer = 0, moveEndTimer = 0;
};

class RotateAroundInRange : public engine::Behaviour {
public:
    void OnEnable() override;
    float Xmin = 0, Xmax = 360, Ymin = 0, Ymax = 360, Zmin = 0, Zmax = 360;
};

class RandomYAngle : public engine::Behaviour {
public:
    void OnEnable() override;
};

class SelfRotate : public engine::Behaviour {
public:
    void Update() override;
    float speed = 1;
};
