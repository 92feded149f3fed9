/*
 * Answers casts, overlaps and closest points for a sphere by taking its centre and radius to world
 * space on each call, so moves and scale changes count at once. Sweeps and overlaps add the other
 * sphere's radius to this one, which leaves a plain ray or point test.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

namespace {
// Not below the length (a bound of reach needs no square root).
float L1(Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); }
}  // namespace

CORV_TYPE(SphereCollider, Collider, Field("center", &SphereCollider::center), Field("radius", &SphereCollider::radius));

Vector3 SphereCollider::worldCenter() const { return owner()->transformRef().TransformPoint(center); }

float SphereCollider::worldRadius() const {
    Vector3 s = owner()->transformRef().lossyScale();
    return std::fabs(radius) * Mathf::Max(std::fabs(s.x), Mathf::Max(std::fabs(s.y), std::fabs(s.z)));
}

// Overstates rather than understates the reach: centre (3, 4, 0) and radius 1 at scale 1 give 8,
// where the exact reach is 6.
float SphereCollider::PivotReach(float scale) const { return scale * (L1(center) + std::fabs(radius)); }

Bounds SphereCollider::bounds() const {
    float r = worldRadius();
    return Bounds(worldCenter(), Vector3(r, r, r) * 2.0f);
}

bool SphereCollider::Cast(const Ray& ray, float r, float maxDistance, RaycastHit& hit, bool& startsInside) const {
    Vector3 c = worldCenter();
    shape::Entry e;
    if (!shape::RaySphere(ray.origin, ray.direction, c, worldRadius() + r, e) || e.t > maxDistance) return false;
    startsInside = e.inside;
    hit.distance = e.t;
    Vector3 at = ray.GetPoint(e.t);
    hit.normal = e.inside ? -ray.direction : (at - c).normalized();
    // The ray carries the swept sphere's centre, so the contact lies r back along the normal. For
    // a radius of 1 centred 10 ahead and r = 0.5, t is 8.5 and the point is at 9.
    hit.point = e.inside ? ray.origin : at - hit.normal * r;
    return true;
}

bool SphereCollider::OverlapsSphere(Vector3 c, float r) const {
    float rr = worldRadius() + r;
    return (c - worldCenter()).sqrMagnitude() <= rr * rr;
}

Vector3 SphereCollider::ClosestPoint(Vector3 p) const {
    Vector3 c = worldCenter();
    Vector3 d = p - c;
    float r = worldRadius();
    // Also keeps a point at the very centre from being normalized with zero length.
    if (d.sqrMagnitude() <= r * r) return p;
    return c + d.normalized() * r;
}

}  // namespace engine
