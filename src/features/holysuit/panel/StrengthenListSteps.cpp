/*
 * Holds the parts of the worn-piece list that need no page type, while the header's templates link
 * them to a page. The pages pass their rows in, and nothing is kept here between calls. RankItem
 * orders the pieces by the level in SlotRecord, which PieceSlot leads to from a piece's config.
 * The remaining functions turn config and text keys into what the labels and the help box show.
 */
#include "features/holysuit/panel/StrengthenListSteps.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"

// The list must not be null; InitEqpList checks that before the call. Children keep their order,
// so the k-th valid child becomes row k.
StrengthenListSteps::Rows StrengthenListSteps::ListRows(const engine::Ref<engine::Transform>& list, const char* who) {
    CORV_HOTFIX_HOOK(StrengthenListSteps::Rows, "__StrengthenListSteps__ListRows_Object_String_List__Delegate", nullptr,
                     list, who);
    Rows out;
    for (int i = 0; i < list->childCount(); ++i) {
        engine::Ref<engine::Transform> child = list->GetChild(i);
        engine::Ref<SzStrengTempEqpItem> row =
            child ? child->gameObject()->GetComponent<SzStrengTempEqpItem>() : engine::Ref<SzStrengTempEqpItem>{};
        if (!row) {
            engine::LogErrorF("{}: child {} of the piece list is no list row; skipped", who, i);
            continue;
        }
        out.push_back(row);
    }
    return out;
}

void StrengthenListSteps::RankItem(const Rows& rows, const BagPacks::EquipPack& worn, int64_t lastLevel,
                                   const char* who) {
    CORV_HOTFIX_HOOK(void, "__StrengthenListSteps__RankItem_List_Dictionary_Int64_String_Void__Delegate", nullptr, rows,
                     worn, lastLevel, who);
    std::vector<BagPacks::EquipRef> order;
    // Empty pack entries are dropped here, so they leave no gap between the rows.
    for (const auto& [bagId, item] : worn)
        if (item) order.push_back(item);
    // A piece without config counts as below the last level and stays in front; its slot cannot be
    // looked up.
    auto atLast = [lastLevel](const BagPacks::EquipRef& item) {
        return item->ItemConfig && int64_t(SlotRecord(PieceSlot(item->ItemConfig)).stronglevel()) >= lastLevel;
    };
    // The stable form keeps the pack's order within both groups: with last level 10, slots at 10,
    // 4, 10, 7 come out as 4, 7, 10, 10.
    std::stable_partition(order.begin(), order.end(), [&](const BagPacks::EquipRef& i) { return !atLast(i); });
    if (order.size() > rows.size())
        engine::LogErrorF("{}: {} worn pieces, {} list rows; the rest are not listed", who, order.size(), rows.size());
    // Runs over all rows, not just the pieces, so rows left from a longer list are emptied and
    // hidden.
    for (size_t i = 0; i < rows.size(); ++i) {
        SzStrengTempEqpItem* row = rows[i].get();
        if (!row) continue;
        const bool filled = i < order.size();
        row->SetData(filled ? order[i] : nullptr);
        row->gameObject()->SetActive(filled);
        // A hidden row keeps its last piece in the widget; it must not count as holding one.
        if (!filled) row->_item = nullptr;
    }
}

// Rows without a piece are passed over; only a row that holds one has its mark removed.
void StrengthenListSteps::Unselect(const Rows& rows) {
    CORV_HOTFIX_HOOK(void, "__StrengthenListSteps__Unselect_List_Void__Delegate", nullptr, rows);
    for (const auto& r : rows)
        if (r && r->Item()) r->SetSelect(false);
}

// Returns a copy, so changing the result does not touch the forging data.
Com::Message::playerPosInfoMsg StrengthenListSteps::SlotRecord(int32_t pos) {
    CORV_HOTFIX_HOOK(Com::Message::playerPosInfoMsg, "__StrengthenListSteps__SlotRecord_Int32_Object__Delegate",
                     nullptr, pos);
    if (Pad_BuildEquipData* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")) return forge->GetPosInfo(pos);
    Com::Message::playerPosInfoMsg empty;
    empty.set_pos(pos);
    return empty;
}

// Folds three cases into one null: no row, a row without a piece, and a piece without config.
// Callers need a single check.
const T_base_item* StrengthenListSteps::Config(const SzStrengTempEqpItem* row) {
    CORV_HOTFIX_HOOK(const T_base_item*, "__StrengthenListSteps__Config_Object_Object__Delegate", nullptr, row);
    return row && row->Item() ? row->Item()->ItemConfig : nullptr;
}

// SelectEquip reads 0 as "first piece", so a result of 0 must not be passed there as a real slot.
int32_t StrengthenListSteps::PieceSlot(const T_base_item* cfg) {
    CORV_HOTFIX_HOOK(int32_t, "__StrengthenListSteps__PieceSlot_Object_Int32__Delegate", nullptr, cfg);
    return cfg ? EquipConst::GetSuitEquipSvrPosBySubType(cfg->SUB_TYPE) : 0;
}

std::string StrengthenListSteps::AttValueText(const T_base_fighter_property& prop, const int32_t* rate, int32_t value,
                                              int32_t missingRate) {
    CORV_HOTFIX_HOOK(std::string, "__StrengthenListSteps__AttValueText_Object_Int32_Int32_Int32_String__Delegate",
                     nullptr, &prop, rate, value, missingRate);
    // For a rate attribute the plain value is left out, and the caller chooses what a missing rate
    // shows.
    if (prop.IS_RATE != 0) return "+" + UIUtility::GetAttStrByData(&prop, float(rate ? *rate : missingRate), false);
    std::string text;
    // Both parts carry their own plus sign: value 120 without a rate gives "+120", and with a rate
    // text of "5%" it gives "+5%+120".
    if (rate) text = "+" + UIUtility::GetAttStrByData(&prop, float(*rate), true);
    return text + "+" + std::to_string(value);
}

void StrengthenListSteps::ClickSound() {
    CORV_HOTFIX_HOOK(void, "__StrengthenListSteps__ClickSound_Void__Delegate", nullptr);
    // The sound callback may be unset; then the click stays silent.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void StrengthenListSteps::SetTexts(const std::vector<engine::Ref<UILabel>>& labels, const char* group) {
    CORV_HOTFIX_HOOK(void, "__StrengthenListSteps__SetTexts_List_String_Void__Delegate", nullptr, labels, group);
    // The key follows the label's index, so an unset label uses up its number: with label 1 unset,
    // label 2 still takes "destext_2".
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->SetText(common::GameTexts::Language(group, "destext_" + std::to_string(i)));
}

void StrengthenListSteps::ShowHelp(std::string& helpTip, const char* key) {
    CORV_HOTFIX_HOOK(void, "__StrengthenListSteps__ShowHelp_String_String_Void__Delegate", nullptr, helpTip, key);
    // The caller's string is set even when there is no tooltip manager to show it, and the click
    // sounds in both cases.
    helpTip = common::GameTexts::Language("helptips", key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, false, engine::Vector3::zero());
    ClickSound();
}
