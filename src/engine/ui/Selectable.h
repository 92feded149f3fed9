#pragma once
// Base of the engine's built-in UI controls that take input (button, toggle, slider, input
// field). A control that is not interactable ignores taps. The UI camera reaches them by the
// event methods "OnPress" and "OnClick" (a tap by path, or a touch on their collider).
#include "engine/object/Behaviour.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    // Interactable on an active, enabled control.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    bool isPressed() const { return pressed_; }
    void OnPress(bool down);
    virtual void OnClick() {}

private:
    bool pressed_ = false;
};

}  // namespace engine
