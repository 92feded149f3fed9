#pragma once
// The capsule mover: an upright capsule collider that moves by a delta with collision against
// the solid colliders of layers its own layer meets, sliding along walls, climbing steps up to
// stepOffset and reporting whether it stands on something.
#include <cstdint>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeField.h"

namespace engine {

enum CollisionFlags : uint32_t { CollisionNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
public:
    ShapeField<Vector3> center;
    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 2.0f;
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves the object by delta; returns where it collided.
    uint32_t Move(Vector3 delta);
    // Horizontal move at speed (units per second) over this frame, with a downward pull.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return grounded_; }
    uint32_t collisionFlags() const { return flags_; }
    // Actual displacement of the last Move per second of that frame.
    Vector3 velocity() const { return velocity_; }

    CapsuleCollider::World world() const;

    Bounds bounds() const override { return world().bounds(); }
    bool Cast(const Ray& ray, float r, float maxDistance, RaycastHit& hit, bool& startsInside) const override {
        return world().Cast(ray, r, maxDistance, hit, startsInside);
    }
    bool OverlapsSphere(Vector3 c, float r) const override { return world().OverlapsSphere(c, r); }
    Vector3 ClosestPoint(Vector3 p) const override { return world().ClosestPoint(p); }
    float PivotReach(float scale) const override;
    bool WorldCapsule(CapsuleShape& out) const override {
        out = world();
        return true;
    }

private:
    // Nearest solid hit of the capsule (as a sphere swept from its bottom or top) moving along dir.
    // With skipWalkable, surfaces no steeper than slopeLimit do not stop it (ground it walks on).
    // w: the capsule where the move starts, its pivot at pivot (neither changes during a move).
    bool Sweep(const CapsuleCollider::World& w, Vector3 pivot, Vector3 from, Vector3 dir, float distance, float lift,
               bool skipWalkable, RaycastHit& hit) const;
    // The solid colliders near the move running, with what its sweeps read of them (filled by
    // Move). One list serves every mover of the thread (moves do not nest), its room kept, so
    // that a mover's first move takes none.
    static std::vector<Physics::NearCollider>& Near();
    bool grounded_ = false;
    uint32_t flags_ = CollisionNone;
    Vector3 velocity_;
};

}  // namespace engine
