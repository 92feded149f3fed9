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

namespace engine {
class EffectSettings;
}

// A flight along a quadratic arc from where it is enabled to the target position of the bullet
// settings above it (followed when homing); a hit is reported once, when the flight time is up.
class Parabola : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // The arc's control point: a quarter of the way, raised by the start angle over the
    // horizontal distance.
    static engine::Vector3 CalculateMiddlePoint(engine::Vector3 start, engine::Vector3 end, float startAngle);
    engine::Vector3 EndPos() const;

    engine::Vector3 StartPos{}, endPos{};
    float totalTime = 1;
    float startAngle = 45;
    engine::Vector3 point1{};
    float curtime = 0;
    bool isMoving = false;
    engine::Ref<engine::EffectSettings> settings;
};

// Puts an effect part on the ground under its target: the target's x and z at the part's own height.
class SetStartPosByTarget : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::EffectSettings> settings;
    bool IsForward = false;
    engine::Vector3 offset{};
    engine::Vector3 initialPos{};
};

// A tilt parallax: the object slides within its limits against the phone's rotation rate.
class GravityAnimation : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    static float Tool(float value, float max, float min);

    engine::Ref<engine::Transform> target;
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    float SpeedController = 0.6f;
    float meanXSpeed = 0, meanYSpeed = 0;
    bool gyroscopeEnabled = false;
};
