#pragma once
// The engine's built-in toggle: a click flips isOn; a change of isOn runs onValueChanged.
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    ControlEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Sets the value without running the listeners.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void OnClick() override;

private:
    friend struct ToggleFields;
    bool isOn_ = false;
};

}  // namespace engine
