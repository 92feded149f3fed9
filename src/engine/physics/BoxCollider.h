#pragma once
// A box in the object's local space (centre and size); rotation and scale of the transform apply.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeField.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ShapeField<Vector3> center;
    ShapeField<Vector3> size = Vector3::one();

    // World-space box enclosing the local box.
    Bounds bounds() const override;
    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const override;
    bool OverlapsSphere(Vector3 c, float radius) const override;
    Vector3 ClosestPoint(Vector3 p) const override;
    float PivotReach(float scale) const override;
    // A cast grows the box by the radius over each axis's scale in the box's own space: a
    // turned box's corners reach up to the square root of 3 times the radius out, one under
    // an unevenly scaled parent further.
    float CastGrowth() const override;
};

}  // namespace engine
