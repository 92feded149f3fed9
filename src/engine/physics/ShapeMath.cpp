/*
 * Solves where a ray first enters a sphere, a capsule or an axis-aligned box, and finds closest
 * points on a segment and in a box. Ray directions must have unit length: the quadratics leave out
 * the squared length of d, and only then is t a distance. Each ray test first answers t = 0 with
 * inside set when the origin is already in the shape, and otherwise accepts only entries ahead of
 * it. The entry is written only on a hit, while RayBox may change axis and sign even on a miss.
 */
#include "engine/physics/ShapeMath.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::shape {

bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, Entry& e) {
    Vector3 oc = o - c;
    float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0) {
        e = {0, true};
        return true;
    }
    float b = Vector3::Dot(oc, d);
    if (b > 0) return false;  // centre behind the origin and the origin outside
    float h = b * b - cc;
    if (h < 0) return false;
    // The smaller root is the near side. With the centre 5 ahead and r = 3, cc = 16, b = -5 and h
    // = 9, so t = 5 - 3 = 2.
    e = {-b - std::sqrt(h), false};
    return true;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // A segment shrunk to a point would divide by zero below.
    if (len2 <= 1e-12f) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

int CoverGaps(float len, float r) {
    constexpr int kMax = 64;
    float gaps = len / Mathf::Max(r, 0.01f);
    // Keeps huge values away from the int conversion too. Below the cap, len = 1 and r = 0.3 give
    // 3.33, so 4 gaps of 0.25.
    if (!(gaps < float(kMax - 1))) return kMax;  // also NaN
    return 1 + int(Mathf::Max(gaps, 0.0f));
}

bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, Entry& e) {
    if ((o - ClosestOnSegment(o, a, b)).sqrMagnitude() <= r * r) {
        e = {0, true};
        return true;
    }
    // The capsule is the union of the two end spheres and the body cylinder: its first entry
    // is the nearest first entry of the three.
    bool found = false;
    float best = 0;
    Entry s;
    if (RaySphere(o, d, a, r, s)) found = true, best = s.t;
    if (RaySphere(o, d, b, r, s) && (!found || s.t < best)) found = true, best = s.t;
    Vector3 ba = b - a, oa = o - a;
    float baba = Vector3::Dot(ba, ba), bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
    float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
    // Shrinks to zero as the ray turns parallel to the axis; the cylinder is then skipped, because
    // the end spheres already give the first entry.
    float qa = baba - bard * bard;
    if (baba > 1e-12f && qa > 1e-9f) {
        float qb = baba * rdoa - baoa * bard;
        float qc = baba * oaoa - baoa * baoa - r * r * baba;
        float h = qb * qb - qa * qc;
        if (h >= 0) {
            float t = (-qb - std::sqrt(h)) / qa;
            // Position along the axis scaled by baba, so 0 is at a and baba at b; hits beyond
            // either end belong to the spheres.
            float y = baoa + t * bard;
            if (t >= 0 && y >= 0 && y <= baba && (!found || t < best)) found = true, best = t;
        }
    }
    if (found) e = {best, false};
    return found;
}

bool RayBox(Vector3 o, Vector3 d, Vector3 mn, Vector3 mx, Entry& e, int& axis, float& sign) {
    if (o.x >= mn.x && o.x <= mx.x && o.y >= mn.y && o.y <= mx.y && o.z >= mn.z && o.z <= mx.z) {
        e = {0, true};
        axis = 1;
        sign = 1;
        return true;
    }
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of planes: the ray misses unless it already runs between them, and
        // dividing by d[i] is avoided.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float t1 = (mn[i] - o[i]) * inv, t2 = (mx[i] - o[i]) * inv;
        // Entry is through the min face, or through the max face once a negative direction swaps
        // the two distances.
        float s = -1;
        if (t1 > t2) std::swap(t1, t2), s = 1;
        if (t1 > tmin) tmin = t1, axis = i, sign = s;
        if (t2 < tmax) tmax = t2;
        if (tmin > tmax) return false;
    }
    if (tmax < 0 || tmin < 0) return false;
    e = {tmin, false};
    return true;
}

Vector3 ClosestInBox(Vector3 p, Vector3 mn, Vector3 mx) {
    return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
}

}  // namespace engine::shape
