#pragma once
// The settings of a bullet-like effect: what it flies at, how fast and how far, what it may hit
// and how a hit is reported. Movers and the game's own behaviours read these values and raise
// the collision event with a CollisionInfo; listeners subscribe by id so a pooled effect can
// drop exactly the handler it added for one use. The destroy callback runs when the effect ends
// (its object is switched off), once per setting.
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// One hit: either a given object (useSetTarget, Target) or a ray-cast hit.
struct CollisionInfo {
    bool useSetTarget = false;
    Ref<Transform> Target;
    RaycastHit Hit;
};

enum class EffectSettingsType : int32_t { Projectile = 0, AOE = 1, Other = 2 };

class EffectSettings : public Behaviour {
public:
    using CollisionHandler = std::function<void(EffectSettings* sender, const CollisionInfo& info)>;
    using DeactivatedHandler = std::function<void(EffectSettings* sender)>;

    void OnEnable() override;
    void OnDisable() override;

    EffectSettingsType EffectType = EffectSettingsType::Projectile;
    Ref<GameObject> Target;
    std::vector<Ref<Transform>> Targets;
    Vector3 TargetPosition;
    int LayerMask = -1;
    bool IsHitThrough = false;  // the flight goes on after a hit
    bool UseHitCheck = false;   // hits pass HitCheckCondition first
    std::function<bool(const RaycastHit&)> HitCheckCondition;
    bool OnlyHitTarget = false;
    bool IsHomingMove = false;
    float MoveSpeed = 10;
    float MoveDistance = 20;
    Vector3 MoveVector{0, 0, 1};
    float BaseHeight = 0;
    float ColliderRadius = 0.2f;
    float EffectRadius = 1;
    // Seconds between the end of a flight and the object's deactivation.
    float DeactivateTimeDelay = 0;
    // Objects switched on when the effect starts, and on and off at a hit.
    std::vector<Ref<GameObject>> ActivateOnStart, ActivateOnHit, DeactivateOnHit;
    std::function<void()> DestroyCallback;

    // Whether a ray hit may count as a hit (the hit check when switched on).
    bool AcceptsHit(const RaycastHit& hit) const;

    int AddCollisionEnter(CollisionHandler h);
    void RemoveCollisionEnter(int id);
    int AddEffectDeactivated(DeactivatedHandler h);
    void RemoveEffectDeactivated(int id);
    size_t CollisionHandlerCount() const { return collision_.size(); }

    // Raises the collision event with this component (or another settings object) as sender.
    void OnCollisionHandler(const CollisionInfo& info) { OnCollisionHandler(this, info); }
    void OnCollisionHandler(EffectSettings* sender, const CollisionInfo& info);
    // Ends the effect: after DeactivateTimeDelay the object goes off and the deactivation event
    // is raised (at once for a delay of 0).
    void Deactivate();
    void DeactivateNow();

private:
    template <class H>
    struct Slot {
        int id;
        H fn;
    };
    std::vector<Slot<CollisionHandler>> collision_;
    std::vector<Slot<DeactivatedHandler>> deactivated_;
    int nextId_ = 1;
};

// A plain mover of an effect with settings above it: flies its object from where it is enabled
// towards the target object (followed when homing), the first present target of the list, or the
// target position, else along MoveVector in the object's axes; a swept sphere of ColliderRadius
// finds hits on the settings' layers. A hit ends the flight unless hit-through; the flight also
// ends on reaching a given target (reported as a given-object hit) and after MoveDistance.
class EffectSettingsMover : public Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    Ref<EffectSettings> Settings() const { return settings_; }
    bool Flying() const { return flying_; }
    float Travelled() const { return travelled_; }

private:
    bool AimPoint(Vector3& out, Ref<Transform>& target) const;
    void Finish();

    Ref<EffectSettings> settings_;
    Vector3 aim_;
    bool aimFixed_ = false;
    bool flying_ = false;
    float travelled_ = 0;
    std::unordered_set<const Collider*> hitOnce_;
};

}  // namespace engine
