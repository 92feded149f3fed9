/*
 * Turns a cost into bag items and shows them in a pooled row of item cells. Fill builds the item
 * list from money, energy and item pairs; Draw then matches cells to that list and asks OwnedText
 * for each cell's count. The lists and cells belong to the caller, so the same vectors should be
 * passed on every refresh to reuse the cells.
 */
#include "features/tail/panel/TailCostCells.h"

#include "common/ExtensionMethods.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UITools.h"
#include "world/entity/PlayerManager.h"

int32_t TailCostCells::GoldItem() {
    CORV_HOTFIX_HOOK(int32_t, "__TailCostCells__GoldItem_Int32__Delegate", nullptr);
    // Falls back to item id 0 when the setting is missing.
    return config::GeneralValues::TryGetInt("coin_icon").value_or(0);
}

std::shared_ptr<BagItem> TailCostCells::Make(int32_t itemId, int32_t count) {
    CORV_HOTFIX_HOOK(std::shared_ptr<BagItem>, "__TailCostCells__Make_Int32_Int32_BagItem__Delegate", nullptr, itemId,
                     count);
    std::shared_ptr<BagItem> item = BagItem::Create(BagItemType::Generic, itemId);
    item->ItemId = itemId;
    item->Num = count;
    item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
    return item;
}

void TailCostCells::Fill(Items& list, int64_t money, int32_t energy, std::string_view itemPairs) {
    CORV_HOTFIX_HOOK(void, "__TailCostCells__Fill_List_Int64_Int32_String_Void__Delegate", nullptr, list, money, energy,
                     itemPairs);
    // Starts from an empty list, and the order of the blocks below is the order on screen: money,
    // energy, items. Money 500, energy 0 and the pairs (1001, 2) and (1002, 3) give three entries.
    list.clear();
    if (money > 0) list.push_back(Make(GoldItem(), int32_t(money)));
    if (energy > 0) {
        list.push_back(Make(kEnergyItem, energy));
        list.back()->posType = PositionType::QuickToBuy;
    }
    // An entry with fewer than two numbers has no count and is skipped.
    for (const ConfigStringDataBase& e : config::ConfigTextForms::NumberForm(itemPairs))
        if (e.data.size() >= 2) list.push_back(Make(e.data[0], e.data[1]));
}

std::string TailCostCells::OwnedText(const BagItem& item) {
    CORV_HOTFIX_HOOK(std::string, "__TailCostCells__OwnedText_BagItem_String__Delegate", nullptr, &item);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t need = item.Num;
    // Gold shows only the price, while other items show owned and needed: holding 3 of 5 reads as
    // 3/5 behind the kShort prefix. Owning exactly the needed amount counts as enough, and without
    // a role gold and energy count as 0.
    if (item.ItemId == ExtensionMethods::GetSpecialId("1")) {
        const int64_t gold = role ? role->gold : 0;
        return std::string(gold < need ? kShort : kEnough) + UIUtility::FormatNum(need, 0);
    }
    const int64_t owned = item.ItemId == kEnergyItem ? (role ? role->Energy : 0)
                                                     : int64_t(BagPacks::Instance().GetItemCount(item.ItemId));
    return std::string(owned < need ? kShort : kEnough) + UIUtility::FormatNum(owned, 0) + "/" +
           UIUtility::FormatNum(need, 0);
}

void TailCostCells::Draw(const Items& list, std::vector<engine::Ref<GuiBagItem>>& cells,
                         const engine::Ref<GuiBagItem>& temp, const engine::Ref<UIGrid>& grid) {
    CORV_HOTFIX_HOOK(void, "__TailCostCells__Draw_List_List_GuiBagItem_Object_Void__Delegate", nullptr, list, cells,
                     temp, grid);
    while (cells.size() < list.size() && temp && grid) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(grid->gameObject(), temp->gameObject());
        engine::Ref<GuiBagItem> cell = go ? go->GetComponent<GuiBagItem>() : engine::Ref<GuiBagItem>();
        // Ends the loop when the template has no GuiBagItem, since cells would otherwise never
        // reach the size of the list.
        if (!cell) break;
        cells.push_back(cell);
    }
    // Walks all cells, not just the list, so that leftovers from a longer cost are hidden.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const bool shown = i < list.size();
        cells[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        cells[i]->SetValue(list[i], false);
        cells[i]->SetSpecialNum("", false, false, false);
        cells[i]->SetHaveNum(OwnedText(*list[i]), true);
    }
    if (grid) grid->Reposition();
}
