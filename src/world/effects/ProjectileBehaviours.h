#pragma once
// Projectiles of skill effects: a homing flight that turns towards its target faster the longer
// it flies and the further it strays, and a ballistic flight whose launch lands on the aim point.
// Both report a hit through the bullet settings above them and switch their own object off when
// the flight ends (a pooled effect flies again on its next enabling).
#include "engine/effects/EffectSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MagicProjectileFlightBase : public engine::Behaviour {
public:
    void Awake() override;

    bool IsParentMove = true;
    engine::Ref<engine::GameObject> HitShowEffect;
    float randomPositionRadius = 0;
    float RotateSpeedTimeFactor = 1;
    float RotateSpeedDeviationFactor = 1;
    float DeviationAngleThreshold = 45;

    engine::Ref<engine::EffectSettings> settings;
    engine::RaycastHit hit;
    engine::Ref<engine::Transform> cacheMoveTrans;
    engine::Ref<engine::Transform> tTarget;
    engine::Vector3 startLocalPosition;
    engine::Vector3 cacheTargetPosition;
    float moveDistance = 0, maxMoveDistance = 0;
    float RotateSpeed = 0;
    engine::Vector2 randomRadiusSeed;

    // The bullet settings on the nearest ancestor (or its descendants) of this object.
    static engine::Ref<engine::EffectSettings> FindSettings(engine::GameObject& from);

protected:
    // Draws the seed and takes the settings' target; the aim point follows the target when there is one.
    void BeginFlight();
    void AimAtTarget();
    // Turns the moved transform towards the aim point from flightStart.
    void Turn(engine::Vector3 flightStart, float dt);
    bool Accepts(const engine::RaycastHit& h) const;
    void ReportHit();
    virtual void EndFlight();
    float ColliderRadius() const;
    int HitLayers() const;
};

class MagicProjectileCollisionBehavior : public MagicProjectileFlightBase {
public:
    void OnEnable() override;
    void Update() override;

    engine::Vector2 XRange{0, 0}, YRange{0, 0};
    float moveSpeed = 0;
    engine::Vector3 startWorldPos;
};

enum class SpeendDirType : int32_t { SpeendX = 0, SpeendZ = 1 };

class MagicRealProjectileCollisionBehavior : public MagicProjectileFlightBase {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Launch velocity, scale and gravity that land the flight on the aim point.
    void InitSpeend();

    float StartSpeend = 1;
    float SpeendScale = 1;
    float Gravity = 9.8f;
    float GravityDis = 10;
    engine::Vector3 NowSpeend;
    SpeendDirType SpeendDir = SpeendDirType::SpeendZ;
    engine::Vector3 startlocalEulerAngles;
    engine::Vector3 nowMoveDistance;
    int positiveDirection = 1;
    bool ishit = false;
    float startGravity = 9.8f;

protected:
    void EndFlight() override;
    void Land();
};
