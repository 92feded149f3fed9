/*
 * Flips the toggle on accepted clicks and notifies listeners of changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

struct ToggleFields {
    static auto IsOn() { return &Toggle::isOn_; }
};

CORV_TYPE_NAMED(Toggle, Selectable, "UI.Toggle", Field("m_IsOn", ToggleFields::IsOn()));

void Toggle::SetIsOn(bool on) {
    // Also ends the recursion when a listener sets the same value again.
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
