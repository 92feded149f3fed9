#pragma once
// An eligible pet of the arena pet choice: level, stars, combat power and icon in a slot box, a
// grey cover and a tick while chosen. A click moves the pet into the chooser's first free slot,
// or out of the slot that holds it, through the chooser's callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}
class BoxItem;
class PlayerPetInfo;
class UILabel;

class OwnPetInfo : public engine::Behaviour {
public:
    using RemoveAct = std::function<void(engine::Ref<BoxItem> slot)>;
    using SetAct = std::function<void(engine::Ref<BoxItem> slot, std::shared_ptr<PlayerPetInfo> pet)>;
    using SlotsAct = std::function<std::vector<engine::Ref<BoxItem>>()>;

    void Awake() override;

    // Binds the row's click once (the scroll view's drag handle and the click).
    void Init();
    void SetInfo(std::shared_ptr<PlayerPetInfo> pet, bool selected);
    void SetLevel(int32_t level);
    void SetStar(int32_t count);
    void SetCombpt(std::shared_ptr<PlayerPetInfo> pet);
    void SetSelect(bool selected);
    void SetAction(RemoveAct remove, SetAct set, SlotsAct getSlots);
    void OnClickSelect();
    // The chooser's slot that holds this pet (none without a pet id).
    engine::Ref<BoxItem> GetSelectItem() const;
    // The chooser's first free slot, when no slot holds this pet yet.
    engine::Ref<BoxItem> GetNullBoxItem() const;
    bool IsSelected() const {
        CORV_HOTFIX_HOOK(bool, "__OwnPetInfo__IsSelected_Boolean__Delegate", this);
        return _selected;
    }

    // The pet's id (0 for none).
    int32_t Id = 0;
    // Set by the template.
    engine::Ref<BoxItem> Item;
    engine::Ref<UILabel> LevelLab;
    engine::Ref<UILabel> CombptLab;
    engine::Ref<engine::GameObject> GreyCover;
    engine::Ref<engine::GameObject> Tick;

    std::shared_ptr<PlayerPetInfo> Pet;

private:
    RemoveAct RemoveSelectPetAct;
    SetAct SetBoxItem;
    SlotsAct _act;
    bool _selected = false;
    // The click is bound on the first Init.
    bool _frist = true;
};
