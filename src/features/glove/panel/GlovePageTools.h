#pragma once
// What the gauntlet talent and rune pages share beyond the page kit: the mid-screen tip of a
// ready text, showing objects, children found by name, the extended constants and bag counts.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace glovepage {

// A refused action's message in the middle of the screen.
void Tip(const std::string& text);
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
// VALUE of an extended-constants row; a missing row is logged once and reads empty.
std::string RequiredExt(int32_t key);
// How many of the item the player holds (the bag's count, energies included).
int64_t OwnedCount(int32_t itemId);
// The component T on the child of go named name (searched at any depth), or none.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& go, std::string_view name);
template <class T>
engine::Ref<T> ChildComp(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    engine::Ref<engine::GameObject> c = Child(go, name);
    return c ? c->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace glovepage
