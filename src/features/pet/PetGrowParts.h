#pragma once
// What the level and star pages of the pets and mounts draw alike: the attribute pair with its empty
// state, the item slots made from a template with the count label of their last child, the
// middle floating message and the two sounds.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"

class AttUiControl;
class GuiBagItem;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace pet::grow {
// Both maps empty or absent: the control hidden and noAtt reading ("Pet", "NoPet"); otherwise the
// pair, a missing side taking the other side's ids with value 0.
void ShowAtts(const engine::Ref<AttUiControl>& control, const engine::Ref<UILabel>& noAtt, const pet::AttMap* cur,
              const pet::AttMap* next);
// The attribute colours of both pages: names and values, then gains.
void UseGrowColors(const engine::Ref<AttUiControl>& control);
// One shown copy of the template under parent and its item cell; none without either.
engine::Ref<GuiBagItem> MakeSlot(const engine::Ref<engine::GameObject>& prefab,
                                 const engine::Ref<engine::Transform>& parent);
// The label of the object's last child; none when it has no children or the child no label.
engine::Ref<UILabel> LastChildLabel(const engine::Ref<engine::GameObject>& go);
void MiddleMessage(const std::string& text);
void PlaySuccess();
void PlayClick();
void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
void SetText(const engine::Ref<UILabel>& label, const std::string& text);
// The item's held count over the bag packs.
int32_t HeldCount(int32_t itemId);
std::string PetText(const char* key);
}  // namespace pet::grow
