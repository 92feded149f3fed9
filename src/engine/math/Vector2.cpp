/*
 * Implements the 2D stepping, angle and damping helpers, with damping delegated to Mathf one axis
 * at a time.
 */
#include "engine/math/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float a = Angle(from, to);
    // The cross product's sign gives the direction: from (1, 0) to (0, 1) is +90. Opposite vectors
    // give +180.
    return (from.x * to.y - from.y * to.x) >= 0 ? a : -a;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // maxSpeed limits each axis separately, so diagonal motion can be faster.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime)};
}

}  // namespace engine
