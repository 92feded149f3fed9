#include "features/equip/forge/LianHuaPanle.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/TempEqpItem.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(LianHuaPanle, engine::Behaviour, Field("NowBagItem", &LianHuaPanle::NowBagItem),
          Field("FreeNum", &LianHuaPanle::FreeNum), Field("HoleNum", &LianHuaPanle::HoleNum),
          Field("ProLines", &LianHuaPanle::ProLines), Field("ExtraMarks", &LianHuaPanle::ExtraMarks));

void LianHuaPanle::Start() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__Start_Void__Delegate", this);
    if (_effObj || !NowBagItem) return;
    engine::Ref<LianHuaPanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (self && eff) self->_effObj = eff;
    });
}

void LianHuaPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__OnDestroy_Void__Delegate", this);
    ForgeEffect::Cancel(addTimerId);
}

void LianHuaPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    ForgeEffect::Hide(_effObj);
}

void LianHuaPanle::SetCurrnEqpData(engine::Ref<TempEqpItem> cell, const Com::Message::playerPosInfoMsg& posinfo,
                                   bool isResettingState) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__SetCurrnEqpData_TempEqpItem_playerPosInfoMsg_Boolean_Void__Delegate", this,
                     cell, posinfo, isResettingState);
    _currnCell = cell;
    _posinfo = posinfo;
    engine::Ref<GuiBagItem> item = cell ? cell->ChildBagItem() : engine::Ref<GuiBagItem>();
    if (NowBagItem && item && item->bagItem()) NowBagItem->SetValue(item->bagItem()->Clone(), false);
    if (isResettingState) ExtraProData(-1, 0);
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (FreeNum) FreeNum->SetText(std::to_string(forge ? forge->SuccinctProNum : 0));
    if (HoleNum) HoleNum->SetText(std::to_string(posinfo.succinctholenum()));
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    for (size_t i = 0; i < ProLines.size(); ++i) {
        if (!ProLines[i]) continue;
        const bool has = int(i) < posinfo.succinctpro_size();
        ProLines[i]->gameObject()->SetActive(has);
        if (!has) continue;
        const Com::Message::SuccinctProMsg& line = posinfo.succinctpro(int(i));
        const T_base_fighter_property* prop = props ? props->dictInt.Get(line.pro()) : nullptr;
        const std::string value = prop ? UIUtility::GetAttStrByData(prop, float(line.value()), false) : std::to_string(line.value());
        ProLines[i]->SetText(common::GameTexts::Language("buildequip", "property_" + std::to_string(line.pro())) + " +" + value);
    }
}

void LianHuaPanle::ExtraProData(int32_t index, int32_t value) {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__ExtraProData_Int32_Int32_Void__Delegate", this, index, value);
    for (size_t i = 0; i < ExtraMarks.size(); ++i) {
        if (!ExtraMarks[i]) continue;
        const bool shown = int32_t(i) == index;
        ExtraMarks[i]->gameObject()->SetActive(shown);
        if (shown) ExtraMarks[i]->SetText("+" + std::to_string(value));
    }
}

void LianHuaPanle::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__RefreshGoldAndItem_Void__Delegate", this);
    // The free count is the one cost this page shows so far.
    auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    if (FreeNum) FreeNum->SetText(std::to_string(forge ? forge->SuccinctProNum : 0));
}

void LianHuaPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__LianHuaPanle__PlaySuccEff_Void__Delegate", this);
    ForgeEffect::Replay(_effObj, addTimerId);
}
