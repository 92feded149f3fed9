#include "engine/physics/BoxCollider.h"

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

CORV_TYPE(BoxCollider, Collider, Field("center", &BoxCollider::center), Field("size", &BoxCollider::size));

Bounds BoxCollider::bounds() const {
    const Transform& t = owner()->transformRef();
    Vector3 h = size * 0.5f;
    Bounds b(t.TransformPoint(center - h), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        Vector3 c(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                  center.z + ((i & 4) ? h.z : -h.z));
        b.Encapsulate(t.TransformPoint(c));
    }
    return b;
}

float BoxCollider::PivotReach(float scale) const {
    return scale * (L1(center) + 0.5f * L1(size));
}

float BoxCollider::CastGrowth() const {
    const Transform& t = owner()->transformRef();
    const Vector3 scale = t.lossyScale();
    // The world image of the growth: local axis i grown by radius / |scale i|, as Cast does.
    Vector3 reach;
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(scale[i]) > 1e-9f)) continue;
        Vector3 axis;
        axis[i] = 1;
        const Vector3 w = t.TransformVector(axis) / std::fabs(scale[i]);
        for (int j = 0; j < 3; ++j) reach[j] += std::fabs(w[j]);
    }
    return Mathf::Max(reach.x, Mathf::Max(reach.y, reach.z));
}

bool BoxCollider::Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const {
    const Transform& t = owner()->transformRef();
    // In local space the box is axis-aligned; the ray parameter stays the world distance
    // because the map is linear. A swept sphere grows the box by the radius per axis
    // (rounded corners are treated as square).
    Vector3 o = t.InverseTransformPoint(ray.origin);
    Vector3 d = t.InverseTransformVector(ray.direction);
    Vector3 scale = t.lossyScale();
    Vector3 grow;
    for (int i = 0; i < 3; ++i) grow[i] = std::fabs(scale[i]) > 1e-9f ? radius / std::fabs(scale[i]) : 0.0f;
    Vector3 h = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f + grow;
    shape::Entry e;
    int axis = 0;
    float sign = -1;
    if (!shape::RayBox(o, d, center - h, center + h, e, axis, sign) || e.t > maxDistance) return false;
    startsInside = e.inside;
    hit.distance = e.t;
    Vector3 n;
    n[axis] = sign;
    hit.normal = e.inside ? -ray.direction : t.TransformDirection(Vector3(n.x * Mathf::Sign(scale.x), n.y * Mathf::Sign(scale.y), n.z * Mathf::Sign(scale.z))).normalized();
    hit.point = e.inside ? ray.origin : ray.GetPoint(e.t) - hit.normal * radius;
    return true;
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
    const Transform& t = owner()->transformRef();
    Vector3 h = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    return t.TransformPoint(shape::ClosestInBox(t.InverseTransformPoint(p), center - h, center + h));
}

bool BoxCollider::OverlapsSphere(Vector3 c, float radius) const {
    return (ClosestPoint(c) - c).sqrMagnitude() <= radius * radius;
}

}  // namespace engine
