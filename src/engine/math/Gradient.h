#pragma once
// A colour gradient: colour keys and alpha keys at times 0..1 (at most eight of each, sorted
// by time), blended linearly or, in Fixed mode, taking the key at or after the time.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };
    static constexpr size_t kMaxKeys = 8;

    Mode mode = Mode::Blend;

    // White and opaque over the whole range.
    Gradient();
    // Keys beyond the eighth are dropped (logged); times are clamped to 0..1 and sorted.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
