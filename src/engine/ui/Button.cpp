/*
 * Registers the button type and runs its listeners on accepted clicks.
 */
#include "engine/ui/Button.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE_NAMED(Button, Selectable, "UI.Button");

void Button::OnClick() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
