/*
 * Shows one suit as a row: a caption with owned and total pieces, a label chosen by the record's
 * SHENG_HUN and a red dot. SetData stores the suit and fills both texts. UpdateRed later repeats
 * the count, so the caption follows what the player gains or loses, and returns the dot's state so
 * that a group can combine its rows. eqpCnt carries the count between methods: UpdateEqpCnt resets
 * it and GetEqpCountByType raises it by at most one for each piece.
 */
#include "features/holysuit/panel/SzToggleContainerItem.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(SzToggleContainerItem, engine::Behaviour, Field("NameLab", &SzToggleContainerItem::NameLab),
          Field("LableObj", &SzToggleContainerItem::LableObj), Field("LableName", &SzToggleContainerItem::LableName),
          Field("RedObj", &SzToggleContainerItem::RedObj));

void SzToggleContainerItem::SetData(int32_t suitId_, const T_base_suit* item_) {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainerItem__SetData_Int32_T_base_suit_Void__Delegate", this, suitId_, item_);
    // Both fields must be set before the two calls below: UpdateEqpCnt reads suitId and SetLabShow
    // reads item.
    suitId = suitId_;
    item = item_;
    UpdateEqpCnt();
    SetLabShow();
}

void SzToggleContainerItem::UpdateEqpCnt() {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainerItem__UpdateEqpCnt_Void__Delegate", this);
    const auto* suits = LoadConfigManager::SuitContainer;
    const std::vector<int32_t>* ids = suits ? suits->GetSuitAllEqpId(suitId) : nullptr;
    const std::string key = "suitId_" + std::to_string(suitId);
    // Covers a table that is not there, a suit it does not know and an empty list of pieces alike.
    if (!ids || ids->empty()) {
        if (NameLab) NameLab->SetText(common::GameTexts::Language("suitEqpName", key));
        return;
    }
    // UpdateRed runs this method again and again; without the reset each run would add the owned
    // pieces to the previous result.
    eqpCnt = 0;
    const auto* items = LoadConfigManager::ItemContainer;
    for (int32_t id : *ids) {
        // A piece the item table lacks is never owned, but still counts in the total.
        const T_base_item* cof = items ? items->dict.Get(config::DecKey(id)) : nullptr;
        if (cof) GetEqpCountByType(*cof);
    }
    // With five ids, three of them owned and one absent from the item table, the format receives 3
    // and 5.
    if (NameLab)
        NameLab->SetText(common::StringFormat::Format(common::GameTexts::Language("suitEqpNameCnt", key), eqpCnt,
                                                      int32_t(ids->size())));
}

void SzToggleContainerItem::GetEqpCountByType(const T_base_item& cof) {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainerItem__GetEqpCountByType_T_base_item_Void__Delegate", this, &cof);
    const BagPacks& bag = BagPacks::Instance();
    if (cof.TYPE == EquipConst::V(EquipConst::EquipType::EQUIP_TYPE_SIGNET)) {
        if (bag.GetHaveSuitSignetEquipItem(cof.ITEM_ID)) ++eqpCnt;
        return;
    }
    const bool worn = bag.GetHaveSuitEquipItem(cof.ITEM_ID);
    const bool bagged = bag.GetBagHaveSuitEquipItem(cof.ITEM_ID);
    // A piece both worn and bagged adds one, not two, so the shown count cannot pass the number of
    // ids.
    if (worn || bagged) ++eqpCnt;
}

void SzToggleContainerItem::SetLabShow() {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainerItem__SetLabShow_Void__Delegate", this);
    // A row without a record is treated as 0: the label object is hidden, while the text is still
    // set under the key "zhanHun_0".
    const int32_t soul = item ? item->SHENG_HUN : 0;
    if (LableObj) LableObj->SetActive(soul > 0);
    if (LableName) LableName->SetText(common::GameTexts::Language("suitEqpZhanHun", "zhanHun_" + std::to_string(soul)));
}

bool SzToggleContainerItem::UpdateRed() {
    CORV_HOTFIX_HOOK(bool, "__SzToggleContainerItem__UpdateRed_Boolean__Delegate", this);
    UpdateEqpCnt();
    const auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    // Without the data object the answer is false and the dot is hidden, but the count above has
    // been refreshed all the same.
    const bool red = data && data->CheckZhanHunById(suitId);
    if (RedObj) RedObj->SetActive(red);
    return red;
}
