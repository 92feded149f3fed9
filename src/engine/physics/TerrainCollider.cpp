/*
 * Treats the ground as a height function over a rectangle in x and z, with SampleHeight as the one
 * gate to heightSource for the casts, normals, overlaps and closest points. Vertical rays are
 * solved in one step; sloped ones march until the swept centre's clearance changes sign, then
 * bisect that step. A place without a height counts as a hole, not as ground at zero.
 */
#include "engine/physics/TerrainCollider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(TerrainCollider, Collider, Field("areaMin", &TerrainCollider::areaMin), Field("areaMax", &TerrainCollider::areaMax));

namespace {
// Sloped rays march over the height field; the step shrinks near the surface.
constexpr float kMinStep = 0.05f;
constexpr float kMaxStep = 4.0f;
constexpr float kMaxMarch = 20000.0f;
constexpr int kRefine = 24;
}  // namespace

std::optional<float> TerrainCollider::SampleHeight(float x, float z) const {
    // The edges of the area count as inside; the y values of areaMin and areaMax matter only to
    // bounds().
    if (!heightSource || x < areaMin.x || x > areaMax.x || z < areaMin.z || z > areaMax.z) return std::nullopt;
    auto h = heightSource(x, z);
    if (h && !std::isfinite(*h)) return std::nullopt;
    return h;
}

Bounds TerrainCollider::bounds() const {
    Bounds b;
    b.SetMinMax(areaMin, areaMax);
    return b;
}

Vector3 TerrainCollider::NormalAt(float x, float z, float h) const {
    constexpr float e = 0.1f;
    // A missing neighbour takes the height h, so the ground counts as flat that way. A rise of 0.1
    // over the 0.1 step in x gives (-0.1, 0.1, 0) before normalizing, a 45 degree slope.
    float hx = SampleHeight(x + e, z).value_or(h), hz = SampleHeight(x, z + e).value_or(h);
    return Vector3(h - hx, e, h - hz).normalized();
}

bool TerrainCollider::Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const {
    startsInside = false;
    Vector3 o = ray.origin, d = ray.direction;
    // Height of the swept sphere's centre above the (raised) surface at a distance along the ray.
    auto above = [&](float t) -> std::optional<float> {
        Vector3 p = o + d * t;
        auto h = SampleHeight(p.x, p.z);
        if (!h) return std::nullopt;
        return p.y - (*h + radius);
    };
    auto finish = [&](float t) {
        Vector3 p = o + d * t;
        float h = SampleHeight(p.x, p.z).value_or(p.y - radius);
        hit.distance = t;
        hit.normal = NormalAt(p.x, p.z, h);
        // The point is the ground straight below the sphere's centre, not a step back along the
        // normal.
        hit.point = Vector3(p.x, h, p.z);
        return true;
    };
    auto start = above(0);
    if (start && *start < 0) return false;  // starts under the surface: rays hit it only from above
    // One height serves the whole ray, so this path needs no march and keeps the caller's
    // maxDistance, even an infinite one.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f) {
        if (d.y >= 0 || !start) return false;
        float t = *start / -d.y;
        if (t > maxDistance) return false;
        return finish(t);
    }
    // Without the cap an infinite maxDistance could march forever.
    float limit = Mathf::Min(maxDistance, kMaxMarch);
    float t = 0;
    std::optional<float> prev = start;
    while (t < limit) {
        // Half the clearance, held between 0.05 and 4: a clearance of 6 steps 3. Over a hole the
        // step is 1.
        float step = prev ? Mathf::Clamp(*prev * 0.5f, kMinStep, kMaxStep) : kMaxStep * 0.25f;
        float next = Mathf::Min(t + step, limit);
        auto cur = above(next);
        // Both ends of the step need a height, so a ray that comes out of a hole already below the
        // surface does not hit there.
        if (cur && *cur <= 0 && prev && *prev > 0) {
            float lo = t, hi = next;
            for (int i = 0; i < kRefine; ++i) {
                float mid = (lo + hi) * 0.5f;
                auto m = above(mid);
                if (m && *m <= 0)
                    hi = mid;
                else
                    lo = mid;
            }
            // hi stays on or under the surface through each halving, so the hit is never reported
            // short of the ground.
            return finish(hi);
        }
        prev = cur;
        t = next;
    }
    return false;
}

bool TerrainCollider::OverlapsSphere(Vector3 c, float r) const {
    auto h = SampleHeight(c.x, c.z);
    // Only the height under the centre counts, and a sphere wholly below the surface overlaps too.
    return h && c.y - r <= *h;
}

Vector3 TerrainCollider::ClosestPoint(Vector3 p) const {
    auto h = SampleHeight(p.x, p.z);
    if (!h || p.y <= *h) return p;
    return Vector3(p.x, *h, p.z);
}

}  // namespace engine
