#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

CORV_TYPE(CapsuleCollider, Collider, Field("center", &CapsuleCollider::center), Field("radius", &CapsuleCollider::radius),
          Field("height", &CapsuleCollider::height), Field("direction", &CapsuleCollider::direction));

void CapsuleCollider::Segment(const Transform& t, Vector3 center, float radius, float height, int direction, Vector3& a,
                              Vector3& b, float& r) {
    int axis = Mathf::Clamp(direction, 0, 2);
    Vector3 s = t.lossyScale();
    float across = 0, along = std::fabs(s[axis]);
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = Mathf::Max(across, std::fabs(s[i]));
    r = std::fabs(radius) * across;
    // Half the core segment in world units; a capsule shorter than its diameter is a sphere.
    float half = Mathf::Max(0.0f, std::fabs(height) * along * 0.5f - r);
    Vector3 c = t.TransformPoint(center);
    Vector3 dir;
    dir[axis] = 1;
    dir = t.TransformDirection(dir).normalized();
    a = c - dir * half;
    b = c + dir * half;
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& r) const {
    Segment(owner()->transformRef(), center, radius, height, direction, a, b, r);
}

bool CapsuleCollider::CastCapsule(Vector3 a, Vector3 b, float r, const Ray& ray, float radius, float maxDistance,
                                  RaycastHit& hit, bool& startsInside) {
    shape::Entry e;
    if (!shape::RayCapsule(ray.origin, ray.direction, a, b, r + radius, e) || e.t > maxDistance) return false;
    startsInside = e.inside;
    hit.distance = e.t;
    Vector3 at = ray.GetPoint(e.t);
    hit.normal = e.inside ? -ray.direction : (at - shape::ClosestOnSegment(at, a, b)).normalized();
    hit.point = e.inside ? ray.origin : at - hit.normal * radius;
    return true;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r;
    WorldSegment(a, b, r);
    Bounds out;
    out.SetMinMax(Vector3::Min(a, b) - Vector3(r, r, r), Vector3::Max(a, b) + Vector3(r, r, r));
    return out;
}

bool CapsuleCollider::Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const {
    Vector3 a, b;
    float r;
    WorldSegment(a, b, r);
    return CastCapsule(a, b, r, ray, radius, maxDistance, hit, startsInside);
}

bool CapsuleCollider::OverlapsSphere(Vector3 c, float rr) const {
    Vector3 a, b;
    float r;
    WorldSegment(a, b, r);
    float sum = r + rr;
    return (c - shape::ClosestOnSegment(c, a, b)).sqrMagnitude() <= sum * sum;
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 p) const {
    Vector3 a, b;
    float r;
    WorldSegment(a, b, r);
    Vector3 q = shape::ClosestOnSegment(p, a, b);
    Vector3 d = p - q;
    if (d.sqrMagnitude() <= r * r) return p;
    return q + d.normalized() * r;
}

}  // namespace engine
