#pragma once
// One collapsible group of a left suit list: a caption, an expand arrow, the mark of the
// selected group, a red dot and one SzToggleContainerItem row per suit of one suit type.
// Shared by the signet suit list and the holy-suit page.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class SzToggleContainerItem;
class UILabel;
class UISprite;
class UIToggle;
struct T_base_suit;
namespace engine {
class GameObject;
}

class SzToggleContainer : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::GameObject> RedObj;
    engine::Ref<UILabel> NameLab;
    engine::Ref<engine::GameObject> LineParent;
    engine::Ref<SzToggleContainerItem> ContainerItem;
    engine::Ref<UISprite> Arrow;
    engine::Ref<engine::GameObject> NowSlect;
    engine::Ref<UILabel> NowSlectLab;

    std::vector<engine::Ref<UIToggle>> _ItemToggles;
    std::vector<engine::Ref<SzToggleContainerItem>> _ItemList;
    // The group's suit records (rows of the config table), as SetData got them.
    std::vector<const T_base_suit*> items;

    const std::vector<engine::Ref<UIToggle>>& ItemToggles() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<UIToggle>>&, "__SzToggleContainer__ItemToggles_List__Delegate",
                         this);
        return _ItemToggles;
    }

    void Start() override;
    // items null: only the records and the caption; otherwise also names the object by the
    // type, creates the rows and shows the arrow. Rows are created once: never call twice
    // with rows.
    void SetData(int32_t typeId, const std::vector<const T_base_suit*>* items);
    void creatContainerItem();
    // Unflipped when selected, flipped vertically otherwise.
    void SetArrow(bool isSlect);
    void SetSelectState(bool isSlect);
    void SetItemTextColor();
    // Every row's dot (all of them, in order); the group's dot when any row has one.
    void UpdateRed();
};
