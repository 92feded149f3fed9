/*
 * Draws one equipment item as a list row. SetData stores the item, derives its slot from the
 * record's subtype, then fills the cell, level and name. The slot must be set before UpdataLevel,
 * which reads the level by slot and not from the item, so it can also run alone to refresh the
 * level.
 */
#include "features/holysuit/panel/SzStrengTempEqpItem.h"

#include <string>

#include "common/GameTexts.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(SzStrengTempEqpItem, engine::Behaviour, Field("_GuiBagItem", &SzStrengTempEqpItem::_GuiBagItem),
          Field("Select", &SzStrengTempEqpItem::Select), Field("EqpName", &SzStrengTempEqpItem::EqpName),
          Field("Level", &SzStrengTempEqpItem::Level), Field("Des", &SzStrengTempEqpItem::Des));

void SzStrengTempEqpItem::Start() {
    CORV_HOTFIX_HOOK(void, "__SzStrengTempEqpItem__Start_Void__Delegate", this);
    if (Des) Des->SetText(common::GameTexts::Language("common", "eqpstreng"));
}

void SzStrengTempEqpItem::SetData(std::shared_ptr<EquipmentItem> item) {
    CORV_HOTFIX_HOOK(void, "__SzStrengTempEqpItem__SetData_EquipmentItem_Void__Delegate", this, item);
    // Stored before the null test, so Item() also reports that a row was emptied.
    _item = item;
    if (!item) return;
    const T_base_item* cof = item->ItemConfig;
    _eqppos = cof ? EquipConst::GetSuitEquipSvrPosBySubType(cof->SUB_TYPE) : 0;
    if (_GuiBagItem) {
        _GuiBagItem->SetValue(::GuiBagItem::Value(BagItemPtr(item)), false);
        // A piece without a record counts as no signet and gets the other background.
        const bool signet = cof && cof->TYPE == EquipConst::V(EquipConst::EquipType::EQUIP_TYPE_SIGNET);
        _GuiBagItem->SetBg(signet ? "icon底" : "物品框", std::string());
    }
    UpdataLevel();
    // Without a record the name is looked up by the item's own id.
    if (EqpName) EqpName->SetText(common::GameTexts::Language("ItemName", config::DecKey(cof ? cof->ITEM_ID : item->ItemId)));
}

void SzStrengTempEqpItem::UpdataLevel() {
    CORV_HOTFIX_HOOK(void, "__SzStrengTempEqpItem__UpdataLevel_Void__Delegate", this);
    const Pad_BuildEquipData* forge = Pad_BuildEquipData::Instance();
    const int32_t level = forge ? forge->GetPosInfo(_eqppos).stronglevel() : 0;
    if (Level) Level->SetText("+" + std::to_string(level));
}

void SzStrengTempEqpItem::SetSelect(bool isSelect) {
    CORV_HOTFIX_HOOK(void, "__SzStrengTempEqpItem__SetSelect_Boolean_Void__Delegate", this, isSelect);
    // Changes this row only; the caller has to deselect the previously selected one.
    if (Select) Select->SetSpriteName(isSelect ? "道具底条-选中" : "道具-底条未选中");
}
