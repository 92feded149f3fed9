/*
 * Shows one chain stage and decides whether the player has reached it. SetData stores the kind,
 * config row and position, then runs SetPro, which turns the row's attribute string into text, and
 * SetLab, which picks sprites and fetches progress from the BuildEquip data. SetLab passes that
 * progress to SetStar, which writes the count or marks the stage open. Start hooks the button
 * once, and OnPress shows the tip and drives the glow on the owning EquipChain.
 */
#include "features/equip/forge/chainItem.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/EquipChain.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(chainItem, engine::Behaviour, Field("equipChain", &chainItem::equipChain),
          Field("NameLevel", &chainItem::NameLevel), Field("CurnStonLevel", &chainItem::CurnStonLevel),
          Field("ProName", &chainItem::ProName), Field("Prodes", &chainItem::Prodes), Field("bg", &chainItem::bg),
          Field("icon", &chainItem::icon), Field("icongray", &chainItem::icongray), Field("dacheng", &chainItem::dacheng),
          Field("dachenggray", &chainItem::dachenggray), Field("ButtonObj", &chainItem::ButtonObj),
          Field("TipsProObj", &chainItem::TipsProObj));

namespace {

void Show(const engine::Ref<UISprite>& s, bool on) {
    if (s) s->gameObject()->SetActive(on);
}

}  // namespace

void chainItem::Start() {
    CORV_HOTFIX_HOOK(void, "__chainItem__Start_Void__Delegate", this);
    // The flag keeps a repeated Start from binding again; with no button it stays false, so a
    // later call can still bind.
    if (pressBound_ || !ButtonObj) return;
    pressBound_ = true;
    engine::Ref<chainItem> self(this);
    UIEventListener::Get(ButtonObj)->onPress = [self](engine::Ref<engine::GameObject>, bool pressed) {
        if (self) self->OnPress(pressed);
    };
}

void chainItem::SetData(int32_t type, const T_base_equipment_chain_pro* cof, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__chainItem__SetData_Int32_T_base_equipment_chain_pro_Int32_Void__Delegate", this, type, cof,
                     index);
    _type = type;
    // Only the pointer is kept, and OnPress reads it later, so the row has to outlive its use
    // here.
    _curnChainCof = cof;
    _index = index;
    _propertyNum = 0;
    // SetStar can only set this to true, so it is cleared here before a new stage is judged.
    _propertyIsOpen = false;
    // SetPro goes first: SetLab puts the strings it builds on the label.
    SetPro();
    SetLab();
}

void chainItem::SetPro() {
    CORV_HOTFIX_HOOK(void, "__chainItem__SetPro_Void__Delegate", this);
    arrname.clear();
    arrnum.clear();
    if (!_curnChainCof) return;
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    // PRO is a list such as "5,120;8,30": pairs split by semicolons, each an attribute id and a
    // value.
    const std::vector<std::string> pairs = ExtensionMethods::StringSplit(_curnChainCof->PRO, ";");
    bool first = true;
    for (const std::string& pair : pairs) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(pair, ",");
        if (parts.size() < 2) {
            engine::LogErrorF("chainItem: chain level {} of kind {}: entry \"{}\" is not an attribute and a value",
                              _curnChainCof->LEVEL, _curnChainCof->TYPE, pair);
            continue;
        }
        const int32_t att = ExtensionMethods::ToInt(parts[0]);
        const int32_t value = ExtensionMethods::ToInt(parts[1]);
        const T_base_fighter_property* prop = props ? props->dictInt.Get(att) : nullptr;
        if (!prop) {
            engine::LogErrorF("chainItem: attribute {} of chain kind {} has no fighter-property row", att,
                              _curnChainCof->TYPE);
            continue;
        }
        // Both strings get their line break here, past the skips, so line n of the names matches
        // line n of the values and a bad entry leaves no blank line.
        if (!first) {
            arrname += "\n";
            arrnum += "\n";
        }
        first = false;
        arrnum += "+" + UIUtility::GetAttStrByData(prop, float(value), false);
        // Overwritten by each usable pair, so with values 120 and 30 it ends as 30.
        _propertyNum = value;
        arrname += prop->NAME;
    }
}

// The icon and the reached mark have separate colour and grey sprites, one shown at a time; the
// background is a single sprite that is greyed itself.
void chainItem::SetGrey(bool grey) {
    CORV_HOTFIX_HOOK(void, "__chainItem__SetGrey_Boolean_Void__Delegate", this, grey);
    if (bg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(bg.get()), grey);
    Show(icon, !grey);
    Show(dacheng, !grey);
    Show(icongray, grey);
    Show(dachenggray, grey);
}

void chainItem::SetLab() {
    CORV_HOTFIX_HOOK(void, "__chainItem__SetLab_Void__Delegate", this);
    stonLevel = 0;
    eqpLevelNum = 0;
    const std::string kind = std::to_string(_type);
    if (bg) bg->SetSpriteName("diban_" + kind);
    if (icon) icon->SetSpriteName("liansuo" + std::to_string(_index) + "_" + kind);
    if (icongray) icongray->SetSpriteName("huihua" + std::to_string(_index) + "_" + kind);
    if (dacheng) dacheng->SetSpriteName("bg_" + kind);
    // Starts in colour so a reused item loses its old grey; the branches below only turn grey on.
    SetGrey(false);
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    const int32_t minLevel = _curnChainCof ? _curnChainCof->MIN_LEVEL : 0;
    if (_type == 3) {
        // Kind 3 compares one total with MIN_LEVEL: a total of 45 against 60 is grey and reads
        // "45/60".
        stonLevel = forge ? forge->EquipMentStoneAllLevel() : 0;
        if (stonLevel < minLevel) SetGrey(true);
        SetStar(stonLevel, minLevel);
    } else if (_type == 1 || _type == 2) {
        // Kinds 1 and 2 count slots instead: MIN_LEVEL goes into the count, and a result of four
        // reads "4/6" and stays grey.
        if (forge)
            eqpLevelNum = _type == 1 ? forge->GetEquipMentUpLevelNum(minLevel) : forge->GetEquipMentStrengthenLevelNum(minLevel);
        if (eqpLevelNum < kChainMaxNum) SetGrey(true);
        SetStar(eqpLevelNum, kChainMaxNum);
    }
    if (ProName) ProName->SetText(arrname + arrnum);
}

void chainItem::SetStar(int32_t openNum, int32_t maxNum) {
    CORV_HOTFIX_HOOK(void, "__chainItem__SetStar_Int32_Int32_Void__Delegate", this, openNum, maxNum);
    if (openNum >= maxNum) {
        _propertyIsOpen = true;
        if (CurnStonLevel) CurnStonLevel->SetText(common::GameTexts::Language("buildequip", "linkopen"));
        return;
    }
    if (CurnStonLevel) CurnStonLevel->SetText(std::to_string(openNum) + "/" + std::to_string(maxNum));
}

void chainItem::OnPress(bool isPressed) {
    CORV_HOTFIX_HOOK(void, "__chainItem__OnPress_Boolean_Void__Delegate", this, isPressed);
    if (TipsProObj) TipsProObj->SetActive(isPressed);
    if (!isPressed) {
        // The glow goes off on release whatever the kind, so it does not stay lit if the item was
        // refilled with another kind while held.
        if (equipChain) equipChain->ShowStrongGlow(false, 0);
        return;
    }
    if (_type == EquipChain::kStrengthenKind && equipChain) equipChain->ShowStrongGlow(true, _index);
    if (Prodes && _curnChainCof)
        Prodes->SetText(common::StringFormat::Format(
            common::GameTexts::Language("buildequip", "chainitemtype_" + std::to_string(_type)), {_curnChainCof->MIN_LEVEL}));
}
