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

namespace {
// Row i of the world-to-local map: local coordinate i of each world axis. Its length is how far
// a world sphere of unit radius reaches along local axis i, and its direction is the world
// normal of the box's faces across that axis. Under a parent that is turned and scaled unevenly
// the map skews, so neither follows from the lossy scale alone.
Vector3 LocalRow(const Transform& t, int i) {
    return Vector3(t.InverseTransformVector(Vector3(1, 0, 0))[i], t.InverseTransformVector(Vector3(0, 1, 0))[i],
                   t.InverseTransformVector(Vector3(0, 0, 1))[i]);
}
}  // namespace

float BoxCollider::CastGrowth() const {
    const Transform& t = owner()->transformRef();
    // The world image of the growth: local axis i grown by the length of row i, as Cast does.
    Vector3 reach;
    for (int i = 0; i < 3; ++i) {
        const float g = LocalRow(t, i).magnitude();
        if (!(g > 0.0f) || !std::isfinite(g)) continue;
        Vector3 axis;
        axis[i] = 1;
        const Vector3 w = t.TransformVector(axis) * g;
        for (int j = 0; j < 3; ++j) reach[j] += std::fabs(w[j]);
    }
    return Mathf::Max(reach.x, Mathf::Max(reach.y, reach.z));
}

bool BoxCollider::Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const {
    const Transform& t = owner()->transformRef();
    // In local space the box is axis-aligned; the ray parameter stays the world distance
    // because the map is linear. A swept sphere is an ellipsoid there: it grows the box along
    // local axis i by the radius times the length of row i of the world-to-local map (rounded
    // corners are treated as square).
    Vector3 o = t.InverseTransformPoint(ray.origin);
    Vector3 d = t.InverseTransformVector(ray.direction);
    Vector3 rows[3] = {LocalRow(t, 0), LocalRow(t, 1), LocalRow(t, 2)};
    Vector3 grow;
    for (int i = 0; i < 3; ++i) {
        const float g = rows[i].magnitude();
        grow[i] = std::isfinite(g) ? radius * g : 0.0f;
    }
    const Vector3 h0 = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    Vector3 h = h0 + grow;
    shape::Entry e;
    int axis = 0;
    float sign = -1;
    if (!shape::RayBox(o, d, center - h, center + h, e, axis, sign) || e.t > maxDistance) return false;
    startsInside = e.inside;
    if (e.inside) {
        hit.distance = e.t;
        hit.normal = -ray.direction;
        hit.point = ray.origin;
        return true;
    }
    // The grown box stands in for the box rounded by the sphere. Its faces are the rounded
    // shape's own, so an entry within a face is exact; past a face's edge the grown box's
    // square corner reaches out further than the sphere does (far, where a skew makes the
    // corner sharp), so the sphere's first touch is taken from the offset faces and the
    // rounded edges.
    float best = Mathf::Infinity;
    Vector3 normal;
    const auto withinFace = [&](Vector3 p, int i) {
        for (int j = 0; j < 3; ++j)
            if (j != i && std::fabs(p[j] - center[j]) > h0[j] * (1 + 1e-5f) + 1e-6f) return false;
        return true;
    };
    if (withinFace(o + d * e.t, axis)) {
        best = e.t;
        normal = rows[axis] * sign;
    } else {
        for (int i = 0; i < 3; ++i) {
            if (!(std::fabs(d[i]) > 0.0f)) continue;
            for (float s : {-1.0f, 1.0f}) {
                if (d[i] * s >= 0) continue;  // leaving through this face, not entering
                const float at = (center[i] + s * h[i] - o[i]) / d[i];
                if (at < 0 || at >= best || !withinFace(o + d * at, i)) continue;
                best = at;
                normal = rows[i] * s;
            }
        }
        for (int k = 0; k < 8; ++k)
            for (int bit = 0; bit < 3; ++bit) {
                if (k & (1 << bit)) continue;
                const int k2 = k | (1 << bit);
                const auto corner = [&](int c) {
                    return t.TransformPoint(Vector3(center.x + ((c & 1) ? h0.x : -h0.x),
                                                    center.y + ((c & 2) ? h0.y : -h0.y),
                                                    center.z + ((c & 4) ? h0.z : -h0.z)));
                };
                const Vector3 a = corner(k), b = corner(k2);
                shape::Entry ce;
                if (!shape::RayCapsule(ray.origin, ray.direction, a, b, radius, ce) || ce.t >= best) continue;
                best = ce.t;
                const Vector3 c = ray.GetPoint(ce.t);
                normal = c - shape::ClosestOnSegment(c, a, b);
            }
        if (!(best <= maxDistance)) return false;
    }
    hit.distance = best;
    // A face's world normal is its local normal through the inverse transpose: row `axis`.
    hit.normal = normal.normalized();
    hit.point = ray.GetPoint(best) - hit.normal * radius;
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
