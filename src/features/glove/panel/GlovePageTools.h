#pragma once
// Small helpers the gauntlet talent and rune pages share: texts, the mid-screen tip, the click
// sound, children found by name, and the "[colour]owned/needed" cell label.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Pad_GloveData;
class UILabel;

namespace glovepage {

std::string Text(std::string_view group, std::string_view key);
// A refused action's message in the middle of the screen.
void Tip(const std::string& text);
void PlayClick();
Pad_GloveData* Data();
void SetText(const engine::Ref<UILabel>& label, const std::string& text);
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
