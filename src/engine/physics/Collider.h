#pragma once
// Base of the colliders on objects: an enabled flag, the trigger flag and the geometric
// questions every shape answers. Shapes live in the object's space (its position, rotation and
// scale apply); queries are made through Physics.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool isTrigger = false;

    // Enabled on an active object (the only colliders queries and triggers see).
    bool isLive() const;
    // The rigid body on this object or the nearest ancestor, empty when none.
    Ref<Rigidbody> attachedRigidbody() const;

    // World-space box enclosing the shape.
    virtual Bounds bounds() const = 0;
    // Nearest entry of a sphere of radius (0: a ray) moving along ray within maxDistance.
    // A ray that starts inside the shape reports distance 0 at its origin with startsInside.
    virtual bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const = 0;
    // Whether a sphere overlaps the shape.
    virtual bool OverlapsSphere(Vector3 center, float radius) const = 0;
    // The point of the shape nearest to p (p itself when inside).
    virtual Vector3 ClosestPoint(Vector3 p) const = 0;
    // An upper bound of how far the shape reaches from its object's pivot when no axis of the
    // object's scale chain exceeds scale; below 0 when the shape gives none. The broad phase
    // uses it to leave out far colliders without building their world shapes.
    virtual float PivotReach(float /*scale*/) const { return -1.0f; }
    // How far past the shape's bounds, along any world axis and in units of the swept
    // sphere's radius, a sphere cast can meet it: 1 for a shape that grows the cast in world
    // space; a shape that grows it in its own space (turned, unevenly scaled) reaches further.
    virtual float CastGrowth() const { return 1.0f; }
    // The world capsule every question to the shape is answered through (capsules and
    // movers), so that a caller asking it many times while nothing moves builds it once;
    // false for other shapes.
    virtual bool WorldCapsule(CapsuleShape& /*out*/) const { return false; }

    // A ray test against this collider alone (triggers included).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

private:
    bool enabled_ = true;
};

}  // namespace engine
