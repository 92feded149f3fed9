#pragma once
// Filling patch slots from script code: the internal calls behind ILHFieldDelegateName and
// SlotField, and the call that runs a script delegate as a slot's replacement.
#include <string>
#include <string_view>

typedef struct _MonoObject MonoObject;

namespace ILH::bridge {

void RegisterSlotCalls();
// Why the slot cannot take the delegate, or empty when it took it (null clears).
std::string FillSlotFromScript(std::string_view slotName, MonoObject* delegate);
// How many slots have a shape the bridge cannot carry (logged once, by shape).
std::size_t CountUnmarshallableSlots();

}  // namespace ILH::bridge
