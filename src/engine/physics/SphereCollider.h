#pragma once
// A sphere in the object's local space; its world radius follows the largest scale axis.
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace engine {

class SphereCollider : public Collider {
public:
    ShapeField<Vector3> center;
    ShapeField<float> radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    Bounds bounds() const override;
    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const override;
    bool OverlapsSphere(Vector3 c, float r) const override;
    Vector3 ClosestPoint(Vector3 p) const override;
    float PivotReach(float scale) const override;
};

}  // namespace engine
