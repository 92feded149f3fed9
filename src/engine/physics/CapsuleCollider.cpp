/*
 * Reduces a capsule given in an object's local space to a world-space core segment and radius, and
 * answers queries on that. InWorld does the conversion and world() feeds it the collider's current
 * fields on every call, so a moved transform needs no update here. The CapsuleShape methods then
 * measure distance to the segment and need no transform.
 */
#include "engine/physics/CapsuleCollider.h"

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

CORV_TYPE(CapsuleCollider, Collider, Field("center", &CapsuleCollider::center), Field("radius", &CapsuleCollider::radius),
          Field("height", &CapsuleCollider::height), Field("direction", &CapsuleCollider::direction));

CapsuleCollider::World CapsuleCollider::InWorld(const Transform& t, Vector3 center, float radius, float height,
                                                int direction) {
    int axis = Mathf::Clamp(direction, 0, 2);
    Vector3 s = t.lossyScale();
    float across = 0, along = std::fabs(s[axis]);
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = Mathf::Max(across, std::fabs(s[i]));
    // The larger cross scale wins, so the capsule stays round: scale (1, 2, 3), direction 1,
    // radius 0.5 and height 2 give r 1.5 and half 0.5.
    World w;
    w.r = std::fabs(radius) * across;
    // Half the core segment in world units; a capsule shorter than its diameter is a sphere.
    float half = Mathf::Max(0.0f, std::fabs(height) * along * 0.5f - w.r);
    Vector3 c = t.TransformPoint(center);
    Vector3 dir;
    dir[axis] = 1;
    // Unit length, because half is already in world units.
    dir = t.TransformDirection(dir).normalized();
    w.a = c - dir * half;
    w.b = c + dir * half;
    return w;
}

float CapsuleCollider::PivotReach(float scale) const {
    return scale * (L1(center) + std::fabs(height) * 0.5f + std::fabs(radius));
}

CapsuleCollider::World CapsuleCollider::world() const {
    return InWorld(owner()->transformRef(), center, radius, height, direction);
}

bool CapsuleShape::Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                                  bool& startsInside) const {
    shape::Entry e;
    // A sphere swept against the capsule equals a ray against one fattened by the sphere's radius.
    if (!shape::RayCapsule(ray.origin, ray.direction, a, b, r + radius, e) || e.t > maxDistance) return false;
    startsInside = e.inside;
    hit.distance = e.t;
    Vector3 at = ray.GetPoint(e.t);
    hit.normal = e.inside ? -ray.direction : (at - shape::ClosestOnSegment(at, a, b)).normalized();
    // The ray carries the sphere's centre, so the contact lies one sphere radius back along the
    // normal.
    hit.point = e.inside ? ray.origin : at - hit.normal * radius;
    return true;
}

Bounds CapsuleShape::bounds() const {
    Bounds out;
    out.SetMinMax(Vector3::Min(a, b) - Vector3(r, r, r), Vector3::Max(a, b) + Vector3(r, r, r));
    return out;
}

bool CapsuleShape::OverlapsSphere(Vector3 c, float rr) const {
    float sum = r + rr;
    return (c - shape::ClosestOnSegment(c, a, b)).sqrMagnitude() <= sum * sum;
}

Vector3 CapsuleShape::ClosestPoint(Vector3 p) const {
    Vector3 q = shape::ClosestOnSegment(p, a, b);
    Vector3 d = p - q;
    // Points inside come back unchanged, which also keeps a zero d from being normalized.
    if (d.sqrMagnitude() <= r * r) return p;
    return q + d.normalized() * r;
}

}  // namespace engine
