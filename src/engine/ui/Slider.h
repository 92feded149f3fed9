#pragma once
// The engine's built-in slider: a value between minValue and maxValue (whole numbers when
// wholeNumbers); a change runs onValueChanged.
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ControlEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); listeners run when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Clamp(v); }
    // 0..1 along the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    friend struct SliderFields;
    float Clamp(float v) const;
    float value_ = 0;
};

}  // namespace engine
