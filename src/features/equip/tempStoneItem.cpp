/*
 * Fills one gem row from the item table and sends the inlay request when it is touched. SetData
 * keeps the position, index and bag id that OnClick later sends, so the click depends on the last
 * SetData that found its gem. The attribute lines come from the gem's PRO string, checked against
 * the fighter-property table.
 */
#include "features/equip/tempStoneItem.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/TextSplit.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(tempStoneItem, engine::Behaviour, Field("NameLab", &tempStoneItem::NameLab),
          Field("ProLab", &tempStoneItem::ProLab), Field("item", &tempStoneItem::item),
          engine::Method("OnClick", &tempStoneItem::OnClick));

void tempStoneItem::SetData(int32_t pos, int32_t index, int32_t gemid, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__tempStoneItem__SetData_Int32_Int32_Int32_Int32_Void__Delegate", this, pos, index, gemid,
                     num);
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->GetItemData(gemid) : nullptr;
    if (!row) return;
    _pos = pos;
    _index = index;
    _gemid = gemid;
    // Looked up once here, so a row has to be filled again to pick up a changed bag. With no hook
    // installed the id is 0.
    _backPackId = BuildEquipHooks::PlayerBackPackId ? BuildEquipHooks::PlayerBackPackId(gemid) : 0;
    if (NameLab) NameLab->SetText(common::GameTexts::Language("ItemName", std::to_string(row->ITEM_ID)));
    std::string lines;
    const auto* props = LoadConfigManager::FighterPropertyContainer;
    // A PRO of "5,120;8,30" gives two lines when both attributes are known; an entry without a
    // comma is passed over silently.
    for (std::string_view entry : ui_utility::Split(row->PRO, ';')) {
        const auto f = ui_utility::Split(entry, ',');
        if (f.size() < 2) continue;
        const int32_t att = ExtensionMethods::ToInt(f[0]);
        const T_base_fighter_property* prop = props ? props->dictInt.Get(att) : nullptr;
        if (!prop) {
            engine::LogErrorF("gem {}: attribute {} has no fighter-property row; line left out", gemid, att);
            continue;
        }
        // The break depends on text already written, so skipped entries leave no blank line.
        if (!lines.empty()) lines += '\n';
        lines += common::GameTexts::Language("buildequip", "property_" + std::to_string(att)) + " + " +
                 UIUtility::GetAttStrByData(prop, float(ExtensionMethods::ToInt(f[1])), false);
    }
    if (ProLab) ProLab->SetText(lines);
    if (item) {
        item->SetIntValue(gemid);
        item->SetCountLabel(UIUtility::GetSuitBagItemNum(num));
    }
}

void tempStoneItem::OnClick() {
    CORV_HOTFIX_HOOK(void, "__tempStoneItem__OnClick_Void__Delegate", this);
    CServicesBuildEquip::SendBlackSmithbeset(_pos, _index, _backPackId);
}
