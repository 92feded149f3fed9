/*
 * Holds the Vector3 operations that need branches, trigonometry or the frame clock: stepping,
 * spherical blending, damping, projection, clamping and angles. RotateTowards takes its direction
 * from Slerp and its length from the scalar MoveTowards, and ProjectOnPlane subtracts what Project
 * returns. Vectors come in by value and a new one goes out; SmoothDamp alone also writes to its
 * caller.
 */
#include "engine/math/Vector3.h"

#include "engine/Clock.h"
#include "engine/math/Quaternion.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning target itself makes the last step land exactly: from x = 0 to 10 with maxDelta 3
    // the steps are 3, 6, 9, 10. The zero test matters for a negative maxDelta, where equal points
    // would otherwise divide 0 by 0.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float ma = a.magnitude(), mb = b.magnitude();
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb perpendicular to na. Once normalized it spans the turning plane with na, so
    // cos and sin of theta give the direction: (2,0,0) to (0,4,0) at t = 0.5 turns 45 degrees and
    // has length 3.
    Vector3 rel = nb - na * dot;
    if (rel.sqrMagnitude() < 1e-12f) {
        if (dot > 0) return LerpUnclamped(a, b, t);
        // Opposite: turn about any perpendicular axis.
        Vector3 axis = Cross(na, Vector3::right());
        // Crossing with right gives nearly zero when na lies along x, so up takes over there.
        if (axis.sqrMagnitude() < 1e-6f) axis = Cross(na, Vector3::up());
        rel = axis.normalized();
    } else {
        rel = rel.normalized();
    }
    Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    return dir * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float mc = current.magnitude(), mt = target.magnitude();
    if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    float angle = std::acos(Mathf::Clamp(Dot(current / mc, target / mt), -1.0f, 1.0f));
    // The share of the whole angle allowed in this step: 90 degrees apart with a limit of 30 gives
    // t = 1/3. A tiny angle takes t = 1 to avoid dividing by zero.
    float t = angle > 1e-6f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
    Vector3 dir = Slerp(current / mc, target / mt, t).normalized();
    return dir * Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, Time().deltaTime());
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.sqrMagnitude();
    // Without a usable normal the projection is zero, so ProjectOnPlane returns v unchanged.
    // Dividing by sq below means onNormal need not have unit length.
    if (sq < 1e-15f) return {};
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// Needs a unit normal: (1,-1,0) off (0,1,0) has dot -1 and becomes (1,1,0).
Vector3 Vector3::Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = Angle(from, to);
    // From +x to +y the cross product is +z, so axis +z gives 90 and axis -z gives -90.
    return Dot(axis, Cross(from, to)) < 0 ? -a : a;
}

}  // namespace engine
