#pragma once
// One pet entry of the helper-pet tip: level, icon, quality frame, stars, combat power (or the
// go-and-get-it text of a species the player lacks), the recommend badge and the mask shown
// while the pet is queued for the entry's type. A click puts the pet into or takes it out of
// the type's queue; on a placeholder it opens the tip of the item that carries the species.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PlayerPetInfo.h"
#include "items/BagItemPtr.h"

class ToolPetHelp;
class UIGrid;
class UILabel;
class UISprite;
class UISpriteAnimation;
class UITexture;
class UIToolTipManager;
struct T_base_item;
namespace engine {
class GameObject;
}

class TempFightPet : public engine::Behaviour {
public:
    static constexpr int32_t kPetItemType = 6000;
    static constexpr const char* kRecommendTexture = "tuijianbiaoqian";

    void Awake() override;
    void SetInfo(PlayerPetPtr pet, int32_t type, bool recommended);
    void SetGrey(bool grey);
    void SetStars(int32_t n);
    void UpdateStatus();
    bool IsUsing() const;
    // The first item row (key order) of type 6000 whose EFFECT_VALUE is the base id; null when none.
    static const T_base_item* GetItem(int32_t baseId);
    // The bag's purchase answer: a bought pet item shows up in the open tip at once.
    void UpdatePet(int32_t v);
    void OnClickThis();

    // ---- set by the template ----
    engine::Ref<UIToolTipManager> GranderFather;
    engine::Ref<ToolPetHelp> Father;
    engine::Ref<UILabel> Lvl;
    engine::Ref<UISprite> Icon, Qual;
    engine::Ref<UISpriteAnimation> Animation;
    std::vector<engine::Ref<engine::GameObject>> Stars;
    engine::Ref<UIGrid> StarGrid;
    engine::Ref<UILabel> FightValue;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<UITexture> Recommond;

    // ---- entry state ----
    int32_t _combpt = 0;
    PlayerPetPtr Config;
    int32_t _type2 = 0;
    BagItemPtr _bagitem;
};
