/*
 * Keeps keyframes sorted by time and computes a smooth value between them. Evaluate first maps the
 * asked time into the key range with WrapTime, then finds the two neighbouring keys by binary
 * search and blends them with a cubic Hermite curve. Both searches rely on the order that SetKeys
 * and AddKey maintain.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would make the slope a division by zero, so one key stands for the curve.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    // Equal times do no harm here: WrapTime returns t0 for a range of no length and Evaluate gives
    // v.
    return AnimationCurve({Keyframe(t0, v, 0, 0), Keyframe(t1, v, 0, 0)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys with equal times stay in the order given.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // A time already taken is refused with -1 and the existing key stays.
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return int(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::MoveKey(int index, Keyframe key) {
    // A new time can change the key's place in the order, so it is taken out and inserted afresh;
    // its index may differ afterwards.
    RemoveKey(index);
    AddKey(key);
}

// Needs at least one key, which Evaluate checks beforehand.
float AnimationCurve::WrapTime(float t) const {
    float t0 = keys_.front().time, t1 = keys_.back().time;
    float len = t1 - t0;
    if (len <= 0) return t0;
    // Times inside the range, both ends included, take the clamp branch and stay as they are, so a
    // looping curve still reaches its last key at exactly t1.
    WrapMode mode = t < t0 ? preWrapMode : (t > t1 ? postWrapMode : WrapMode::ClampForever);
    switch (mode) {
        case WrapMode::Loop:
            return t0 + Mathf::Repeat(t - t0, len);
        case WrapMode::PingPong:
            return t0 + Mathf::PingPong(t - t0, len);
        default:
            return Mathf::Clamp(t, t0, t1);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    float t = WrapTime(time);
    // Finds the first key later than t, so a time exactly on a key makes that key the left one.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    if (it == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent holds the value (a stepped key).
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
    // Linear(0, 0, 2, 4) at time 1 has s = 0.5 and slope 2: 0.125 * 2 * 2 + 0.5 * 4 - 0.125 * 2 *
    // 2 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
