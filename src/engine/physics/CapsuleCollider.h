#pragma once
// A capsule in the object's local space: centre, radius, total height and the axis it lies
// along (0 x, 1 y, 2 z).
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    ShapeField<Vector3> center;
    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 2.0f;
    ShapeField<int> direction = 1;

    // The capsule in world space. The capsule mover is one too.
    using World = CapsuleShape;
    static World InWorld(const Transform& t, Vector3 center, float radius, float height, int direction);
    World world() const;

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
};

}  // namespace engine
