/*
 * Registers the shared base of the input controls, and holds the error logger that every
 * ControlEvent instantiation calls.
 */
#include "engine/ui/Selectable.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/ControlEvent.h"

namespace engine {

void LogControlEventError(const std::exception& e) { LogErrorF("exception in a UI control listener: {}", e.what()); }

CORV_TYPE(Selectable, Behaviour, Field("interactable", &Selectable::interactable),
          Method("OnPress", &Selectable::OnPress), Method("OnClick", &Selectable::OnClick));

// A release clears the state even if the control was disabled meanwhile.
void Selectable::OnPress(bool down) { pressed_ = down && IsInteractable(); }

}  // namespace engine
