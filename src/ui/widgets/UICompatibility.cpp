/*
 * Writes one program-wide gesture input flag, so the last caller decides its value.
 */
#include "ui/widgets/UICompatibility.h"

#include "engine/input/GestureInput.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(UICompatibility, engine::Behaviour);

void UICompatibility::SetCompatibility(bool value) { engine::GestureInput::uiCompatibility = value; }
