/*
 * Keeps the slider's value in range and tells listeners about real changes. Normalized input is
 * mapped to the range and then takes the same path through SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/TypeRegistry.h"

namespace engine {

struct SliderFields {
    static auto Value() { return &Slider::value_; }
};

CORV_TYPE_NAMED(Slider, Selectable, "UI.Slider", Field("m_MinValue", &Slider::minValue),
                Field("m_MaxValue", &Slider::maxValue), Field("m_WholeNumbers", &Slider::wholeNumbers),
                Field("m_Value", SliderFields::Value()));

float Slider::Clamp(float v) const {
    if (!std::isfinite(v)) v = minValue;
    // std::clamp needs ordered bounds, and minValue may be above maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

// With a range of 10 to 20, 0.25 gives 12.5, or 13 with wholeNumbers.
void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

}  // namespace engine
