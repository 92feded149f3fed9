/*
 * Keeps a box as centre and half size and derives its corners on demand. Growing by points goes
 * through min/max corners and back via SetMinMax, while the queries compare corners axis by axis,
 * with faces counted as inside.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Extents must be set first, since the centre is built from them: corners 0 and 4 on an axis
    // give extent 2, then centre 2.
    void SetMinMax(Vector3 mn, Vector3 mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    // Two opposite corners are enough, because the box is axis-aligned.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // The amount is added to the full size, so Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool Contains(Vector3 p) const {
        Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    Vector3 ClosestPoint(Vector3 p) const {
        Vector3 a = min(), b = max();
        return {Mathf::Clamp(p.x, a.x, b.x), Mathf::Clamp(p.y, a.y, b.y), Mathf::Clamp(p.z, a.z, b.z)};
    }
    // Zero for a point inside, where ClosestPoint returns the point itself.
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

}  // namespace engine
