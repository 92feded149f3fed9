/*
 * Gathers stateless scalar functions as static members, many of them thin wrappers over the
 * standard library. Trigonometric functions take and return radians, while the helpers with Angle
 * in their names work in degrees, so Deg2Rad and Rad2Deg are needed between them. Interpolation
 * goes through Clamp01 unless the name says Unclamped.
 */
#pragma once
// Scalar helpers in single precision, with the engine's conventions (degrees, clamped lerps).
#include <cmath>
#include <cstdint>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive denormal float, not the rounding step near 1, so on its own it is far
    // too small to serve as a comparison tolerance.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = INFINITY;

    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // Argument order matters for NaN: a failed comparison returns b, so Min(NaN, 1) is 1 but
    // Min(1, NaN) is NaN. Max behaves the same way.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float a, float b) { return std::pow(a, b); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Tan(float v) { return std::tan(v); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    static int FloorToInt(float v) { return int(std::floor(v)); }
    static int CeilToInt(float v) { return int(std::ceil(v)); }
    // Halves go to the even neighbour.
    static float Round(float v) { return std::nearbyint(v); }
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return int(std::nearbyint(v)); }

    // NaN fails both comparisons and passes through unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Also works on a descending range: a = 10, b = 0, v = 2.5 gives 0.75. Equal ends return 0
    // instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Using floor rather than fmod brings negative input into range: -30 with length 360 gives
    // 330. The clamp catches rounding at the edges, so the result can equal length itself.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime);
    static bool Approximately(float a, float b);
    // Clearing the lowest set bit leaves nothing only for a power of two: 8 & 7 is 0, 6 & 5 is 4.
    // The first test rejects zero and negatives.
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v);
};

}  // namespace engine
