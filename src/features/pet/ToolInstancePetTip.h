#pragma once
// The instance pet-help tip: up to three pets the instance's help type recommends that the
// player has not placed, as grey item icons with a not-helping label (owned) or a go-and-get-it
// label naming where the pet helps (not owned). A pet drops off once owned and placed. The tips
// layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

namespace engine {
class GameObject;
}
class GuiBagItem;
class TweenPosition;
class TweenRotation;
class UIGrid;
class UILabel;
struct T_base_item;
struct T_base_pet_zz;

class ToolInstancePetTip : public engine::Behaviour, public InstancePetTipCalls {
public:
    static constexpr size_t kSlots = 3;

    // Shows the tip (listing the pets with a swing when given), or hides it.
    void ShowPetHelp(bool show, const std::vector<int>* pets) override;
    // Slides the tip in (true: its slide tween played backwards) or out (forwards).
    void ShowOrHide(bool show);
    // Drops the listed pets now owned and placed in the current help type; no swing.
    void RefreshBuyPet();
    // Hides every where-it-helps tip.
    void OnClickCloseTip();

    // Finds the slots' parts once.
    void Init();
    void SetPets(std::vector<int32_t> pets, bool reset);
    // The item row of the kind's first order row that an item shares a style with; null when none.
    static const T_base_item* GetPetItem(int32_t petBaseId);
    // The kind's last aptitude row of level 0; null when none.
    static const T_base_pet_zz* GetShowData(int32_t petBaseId);
    // The kind of play the pet helps in.
    static std::string GetTip(int32_t baseId);
    static std::string GetTipByKey(int32_t key);

    engine::Ref<UIGrid> Grid;
    engine::Ref<TweenPosition> Tween;
    std::vector<engine::Ref<engine::GameObject>> PetObjs;
    std::vector<engine::Ref<GuiBagItem>> _petItems;
    std::vector<engine::Ref<UILabel>> _petLabs;
    std::vector<engine::Ref<engine::GameObject>> _petLabObj;
    std::vector<engine::Ref<engine::GameObject>> _petTipObj;
    std::vector<engine::Ref<UILabel>> _petTip;
    std::vector<engine::Ref<TweenRotation>> _petTween;
    bool _first = true;
    // The base ids shown last; absent before the first list.
    std::optional<std::vector<int32_t>> _last;
};
