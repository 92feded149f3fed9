/*
 * Shows the chain levels of one growth kind as a list of rows, with the total bonus of the open
 * ones. ShowPanel builds the preview model on first use, copies the kind's table rows into
 * _curnTypeCof and passes on to SetItemData, which reuses or creates one chainItem per row. The
 * panel turns off the owner's equipment particles while it is open. OnDisable turns them back on
 * and removes the glow, so every way of hiding the panel must go through it.
 */
#include "features/equip/forge/EquipChain.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/forge/Pad_BuildEquip.h"
#include "features/equip/forge/chainItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// OnClickClose is registered by name along with the object references, so renaming it also means
// changing whatever refers to that name.
CORV_TYPE(EquipChain, engine::Behaviour, Field("Owner", &EquipChain::Owner), Field("bg", &EquipChain::bg),
          Field("ItemList", &EquipChain::ItemList), Field("TitelName", &EquipChain::TitelName),
          Field("TitelProIcon", &EquipChain::TitelProIcon), Field("TitelProNum", &EquipChain::TitelProNum),
          Field("Item", &EquipChain::Item), Field("_PlayerMode", &EquipChain::_PlayerMode),
          Method("OnClickClose", &EquipChain::OnClickClose));

namespace {

// Entry i of a style list as a number; 0 (logged) when the list is short.
int32_t StyleAt(const std::vector<std::string>& list, int32_t i, const char* what) {
    if (i < 0 || size_t(i) >= list.size()) {
        engine::LogErrorF("EquipChain: general \"strong_effect\" has no {} entry {}", what, i);
        return 0;
    }
    return ExtensionMethods::ToInt(list[size_t(i)]);
}

}  // namespace

// Dresses the preview model from one config text and the player's career and sex. The text holds
// three lists joined by "_", each split by ",": "1,2_3,4_5,6" gives Weapon {1, 2}, Head {3, 4} and
// Cloth {5, 6}. ShowPanel calls this once, since modelBuilt_ then stays set.
void EquipChain::BuildModel() {
    CORV_HOTFIX_HOOK(void, "__EquipChain__BuildModel_Void__Delegate", this);
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("strong_effect");
    if (row) {
        Style = ExtensionMethods::StringSplit(row->VALUE, "_");
        if (Style.size() >= 3) {
            Weapon = ExtensionMethods::StringSplit(Style[0], ",");
            Head = ExtensionMethods::StringSplit(Style[1], ",");
            Cloth = ExtensionMethods::StringSplit(Style[2], ",");
        } else {
            engine::LogError("EquipChain: general \"strong_effect\" holds fewer than three style lists");
        }
    } else {
        engine::LogError("EquipChain: no general \"strong_effect\"; the chain model wears nothing");
    }
    modelBuilt_ = true;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role || !_PlayerMode) return;
    const int32_t c = role->CAREER, s = int32_t(role->sex);
    equipinf = ModelEquipInfo{};
    equipinf.Job = c;
    equipinf.Sex = s;
    // Careers count from 1 and the weapon list has one entry for each, so career 3 reads entry 2.
    equipinf.RightWeaponStyle = StyleAt(Weapon, c - 1, "weapon");
    // Head and cloth lists hold two entries per career, one for each sex. With sex as 0 or 1,
    // career 1 reads entries 0 and 1, career 2 entries 2 and 3, and career 3 with sex 1 reads
    // entry 5.
    equipinf.ToufaStyle = StyleAt(Head, 2 * c + s - 2, "head");
    equipinf.ClothStyle = StyleAt(Cloth, 2 * c + s - 2, "cloth");
    _PlayerMode->SpawnGuiCharModel(equipinf, kModelScale, {}, 0, 0);
}

void EquipChain::ShowPanel(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__EquipChain__ShowPanel_Int32_Void__Delegate", this, type);
    gameObject()->SetActive(true);
    ShowOwnerParticles(false);
    if (!modelBuilt_) BuildModel();
    // Only the strengthen tab shows the model, and the background height follows the same switch.
    const bool withModel = type == kStrengthenTab;
    if (_PlayerMode) _PlayerMode->gameObject()->SetActive(withModel);
    if (bg) bg->SetHeight(withModel ? kModelBgHeight : kPlainBgHeight);
    // Tabs count from 0 and chain kinds from 1. Tab 1 therefore uses the text "chaintype_2", the
    // sprite "icon_2" and the table rows of kind 2.
    const int32_t kind = type + 1;
    if (TitelName) TitelName->SetText(common::GameTexts::Language("buildequip", "chaintype_" + std::to_string(kind)));
    if (TitelProIcon) {
        TitelProIcon->SetSpriteName("icon_" + std::to_string(kind));
        // Called after the sprite name is set, so that the size is taken from the new icon.
        TitelProIcon->MakePixelPerfect();
    }
    _curnTypeCof.Clear();
    const auto* table = LoadConfigManager::ChainContainer;
    const auto* rows = table ? table->dict.Find(kind) : nullptr;
    if (!rows) {
        // A kind the table lacks gives an empty list.
        engine::LogErrorF("EquipChain: the chain table has no rows of kind {}", kind);
    } else {
        for (const auto& [level, row] : *rows) _curnTypeCof.Set(level, row);
    }
    // Runs even when the kind has no rows: with an empty _curnTypeCof it hides the rows of the
    // previous tab and sets the total to 0.
    SetItemData(kind);
}

// Here type is the chain kind, already raised by 1, and not the tab index that ShowPanel takes
// under the same name. It reads _curnTypeCof, which must be filled for that kind beforehand.
void EquipChain::SetItemData(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__EquipChain__SetItemData_Int32_Void__Delegate", this, type);
    AllProNum = 0;
    if (!ItemList || !Item) return;
    const int n = int(_curnTypeCof.size());
    // Surplus rows are hidden and kept for a longer list. Going from seven levels to four hides
    // children 4, 5 and 6.
    for (int i = n; i < ItemList->childCount(); ++i) ItemList->GetChild(i)->gameObject()->SetActive(false);
    // Each new row is created under ItemList and so raises childCount, which ends the loop. The
    // name is the row's own child index, hence the minus 1.
    while (ItemList->childCount() < n) {
        engine::Ref<engine::GameObject> row = engine::Instantiate(Item->gameObject(), ItemList);
        row->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
        row->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
        row->SetName(std::to_string(ItemList->childCount() - 1));
    }
    for (int i = 0; i < n; ++i) ItemList->GetChild(i)->gameObject()->SetActive(true);
    // Arranged only after every row has been shown or hidden, so the layout matches the rows in
    // use.
    if (engine::Ref<UIGrid> grid = ItemList->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
    int i = 0;
    for (const auto& [level, row] : _curnTypeCof) {
        if (engine::Ref<chainItem> item = ItemList->GetChild(i)->gameObject()->GetComponent<chainItem>()) {
            item->equipChain = engine::Ref<EquipChain>(this);
            // SetData comes before PropertyIsOpen and PropertyNum, so both are asked about this
            // level's row and not the one the reused item showed before. The position passed on
            // counts from 1.
            item->SetData(type, row, i + 1);
            if (item->PropertyIsOpen()) AllProNum += item->PropertyNum();
        }
        ++i;
    }
    if (TitelProNum)
        TitelProNum->SetText(common::StringFormat::Format(
            common::GameTexts::Language("buildequip", "chaintypenum_" + std::to_string(type)), {AllProNum}));
}

// Acts on the first child of _PlayerMode, the spawned character, and does nothing until one
// exists. Switching on and off must share AllStrongEffectPartc, which carries the glow's id and
// particles from one call to the next.
void EquipChain::ShowStrongGlow(bool isShow, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__EquipChain__ShowStrongGlow_Boolean_Int32_Void__Delegate", this, isShow, level);
    ShaderEfectManagerN* shaders = ShaderEfectManagerN::Instance();
    if (!shaders || !_PlayerMode || _PlayerMode->transform()->childCount() == 0) return;
    engine::Ref<engine::GameObject> model = _PlayerMode->transform()->GetChild(0)->gameObject();
    shaders->ChangeSkinShaderFlow(model.get(), isShow, level, AllStrongEffectPartc.strongId,
                                  AllStrongEffectPartc.particles);
}

// Does nothing when the panel has no owner or the owner has no model.
void EquipChain::ShowOwnerParticles(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__EquipChain__ShowOwnerParticles_Boolean_Void__Delegate", this, isShow);
    if (Owner && Owner->PlayerMode) Owner->PlayerMode->ShowLoadEquipParticle(isShow);
}

// Hiding the object is enough, as the clean-up is in OnDisable. The sound is an optional hook.
void EquipChain::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__EquipChain__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Reverses ShowPanel's change to the owner's particles and takes the preview glow off the model.
void EquipChain::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__EquipChain__OnDisable_Void__Delegate", this);
    ShowOwnerParticles(true);
    ShowStrongGlow(false, 0);
}

// Only the glow is removed here; the owner's particles are left to OnDisable.
void EquipChain::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__EquipChain__OnDestroy_Void__Delegate", this);
    ShowStrongGlow(false, 0);
}
