#pragma once
// The equipment chain panel: the chain levels of one growth kind (upgrade levels, strengthen
// levels, total gem level) with the player's progress, the bonus of the reached ones, and for the
// strengthen chain a character model on which pressing a chain level previews its glow.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/ModelEquipInfo.h"

class chainItem;
class GuiModelBag;
class Pad_BuildEquip;
class UILabel;
class UISprite;
struct T_base_equipment_chain_pro;
namespace engine {
class Transform;
}

class EquipChain : public engine::Behaviour {
public:
    // Background heights with and without the model.
    static constexpr int32_t kModelBgHeight = 325, kPlainBgHeight = 59;
    static constexpr float kModelScale = 150.0f;
    // The kind whose rows preview the strengthen glow on the model (tab index 1, kind 2).
    static constexpr int32_t kStrengthenTab = 1, kStrengthenKind = 2;

    // The glow's particles as the shader manager keeps them between calls.
    struct StrongEffectParticles {
        int strongId = -1;
        std::vector<int> particles;
    };

    engine::Ref<Pad_BuildEquip> Owner;
    engine::Ref<UISprite> bg;
    engine::Ref<engine::Transform> ItemList;
    engine::Ref<UILabel> TitelName;
    engine::Ref<UISprite> TitelProIcon;
    engine::Ref<UILabel> TitelProNum;
    engine::Ref<chainItem> Item;
    engine::Ref<GuiModelBag> _PlayerMode;
    int32_t AllProNum = 0;
    common::OrderedMap<int32_t, const T_base_equipment_chain_pro*> _curnTypeCof;
    StrongEffectParticles AllStrongEffectPartc;
    std::vector<std::string> Style, Weapon, Head, Cloth;
    ModelEquipInfo equipinf;

    engine::Ref<GuiModelBag> PlayerMode() const {
        CORV_HOTFIX_HOOK(engine::Ref<GuiModelBag>, "__EquipChain__PlayerMode_GuiModelBag__Delegate", this);
        return _PlayerMode;
    }

    void OnDisable() override;
    void OnDestroy() override;

    // Opens the panel for forging tab `type` (chain kind type + 1).
    void ShowPanel(int32_t type);
    void SetItemData(int32_t type);
    void OnClickClose();
    // The strengthen glow of level on the chain model (level 0 and show false: off).
    void ShowStrongGlow(bool isShow, int32_t level);

private:
    void BuildModel();
    void ShowOwnerParticles(bool isShow);
    bool modelBuilt_ = false;
};
