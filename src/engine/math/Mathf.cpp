/*
 * Implements the angle, stepping, easing and rounding helpers that are too long to sit inline. The
 * angle functions reduce to DeltaAngle, which picks the short way round, and SmoothDamp keeps its
 * state between calls in the caller's velocity.
 */
#include "engine/math/Mathf.h"

#include "engine/Clock.h"

namespace engine {

// From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
// -20.
float Mathf::DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// The result is not wrapped: stepping from 350 towards 10 by 15 returns 365. Once the target is
// within reach it is returned exactly as given.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}

// Folds a sawtooth of twice the length into a triangle: with length 2, t = 3 gives 2 - |3 - 2| =
// 1.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring (closed-form approximation of the exponential decay).
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the working target then moves with it, so the real
    // one is saved in originalTo beforehand.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the real target, so the output snaps to it and the velocity
    // ends at zero. The deltaTime test avoids 0/0.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, Time().deltaTime());
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger value; the Epsilon term keeps it above zero, so that 0
    // matches 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    // Subtracting one first leaves exact powers unchanged. The shifts then fill every bit below
    // the highest: 5 gives 4, filled to 7, plus one is 8.
    unsigned u = unsigned(v - 1);
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return int(u + 1);
}

}  // namespace engine
