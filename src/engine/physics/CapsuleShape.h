#pragma once
// A capsule in world space: the core segment a-b and the radius. Capsule colliders and the
// capsule mover answer every question through theirs.
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct CapsuleShape {
    Vector3 a, b;
    float r = 0;
    Bounds bounds() const;
    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const;
    bool OverlapsSphere(Vector3 c, float radius) const;
    Vector3 ClosestPoint(Vector3 p) const;
};

}  // namespace engine
