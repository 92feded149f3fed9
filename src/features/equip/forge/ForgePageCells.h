#pragma once
// What the strengthen and gem pages share: the cost cells under a parent (child i is an item
// cell), the enough/short colours, and small show/text steps that tolerate a missing widget.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"

class GuiBagItem;
class UILabel;
struct T_base_fighter_property;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ForgePageCells {
public:
    static constexpr const char* kEnough = "[198F4E]";
    static constexpr const char* kShort = "[E74444]";
    static const char* Colour(bool enough) {
        CORV_HOTFIX_HOOK(const char*, "__ForgePageCells__Colour_Boolean_String__Delegate", nullptr, enough);
        return enough ? kEnough : kShort;
    }

    // The item cell on child index of parent; none when the parent, the child or its cell is missing.
    static engine::Ref<GuiBagItem> Cell(const engine::Ref<engine::Transform>& parent, int index);
    // Hides children from first on.
    static void HideChildren(const engine::Ref<engine::Transform>& parent, int first);
    // Repositions the parent's grid, when it has one.
    static void Reposition(const engine::Ref<engine::Transform>& parent);
    // A material of a cost: item id and count with the owned-of-needed text, the attention effect
    // when the bag lacks it, and buyTpid set to it when it is the first missing one the shop sells.
    // Returns a copy of the cell's item with Num = count (the request checks read it).
    static BagItemPtr FillMaterial(GuiBagItem& cell, int32_t item, int32_t count, int32_t& buyTpid);

    // The attribute row of an id; none (logged, with who asks) when the table lacks it.
    static const T_base_fighter_property* FighterProperty(int32_t id, const char* who);
    static std::string AttName(const T_base_fighter_property& p);

    static void Show(const engine::Ref<engine::GameObject>& go, bool on);
    static void Show(const engine::Ref<UILabel>& lab, bool on);
    static void SetText(const engine::Ref<UILabel>& lab, const std::string& text);
};
