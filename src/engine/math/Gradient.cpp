/*
 * Evaluates colour and alpha as two independent key tracks and joins the results. SetKeys first
 * brings both lists into the form Sample relies on: non-empty, sorted, with finite times in 0..1.
 * Evaluate then samples each track at the same clamped time and in the same mode.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Truncation comes before sorting, so the keys kept are the first eight as passed in, not the
// eight earliest. Non-finite times become 0, as a NaN would break the ordering the sort needs; the
// stable sort keeps keys with equal times in their given order.
template <class Key>
void Normalise(std::vector<Key>& keys, const char* what) {
    if (keys.size() > Gradient::kMaxKeys) {
        LogWarningF("gradient: {} {} keys, the first {} kept", keys.size(), what, Gradient::kMaxKeys);
        keys.resize(Gradient::kMaxKeys);
    }
    for (auto& k : keys) k.time = std::isfinite(k.time) ? Mathf::Clamp01(k.time) : 0.0f;
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of the keys at t: get(k) reads a key's value, lerp blends two values.
template <class Key, class Get, class Lerp>
auto Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Get get, Lerp lerp) {
    // Needs at least one key, because front() is read unconditionally.
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        if (mode == Gradient::Mode::Fixed) return get(keys[i]);
        float span = keys[i].time - keys[i - 1].time;
        // The earlier checks put t after the previous key and no later than this one: keys at 0.2
        // and 0.6 with t = 0.3 give f = 0.25.
        float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        return lerp(get(keys[i - 1]), get(keys[i]), f);
    }
    return get(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0}, {Color::white(), 1}}, alphaKeys_{{1, 0}, {1, 1}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    Normalise(colorKeys, "colour");
    Normalise(alphaKeys, "alpha");
    // Fallback keys keep Sample's non-empty precondition when a caller passes no keys.
    if (colorKeys.empty()) colorKeys = {{Color::white(), 0}};
    if (alphaKeys.empty()) alphaKeys = {{1, 0}};
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    float t = std::isfinite(time) ? Mathf::Clamp01(time) : 0.0f;
    Color c = Sample(
        colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    float a = Sample(
        alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float x, float y, float f) { return x + (y - x) * f; });
    // Replaces whatever alpha the colour keys carried; only the alpha track counts.
    c.a = a;
    return c;
}

}  // namespace engine
