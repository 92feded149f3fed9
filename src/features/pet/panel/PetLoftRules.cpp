/*
 * Holds the decisions about the pet home that need no widgets of a particular page: which home row
 * applies, which bag pets can be offered and whether the home can level up. Nothing is stored
 * here; each call reads the current role, pet and bag data, so an answer holds only for that
 * moment. PetLoft keeps the record from ReadHome and later passes it to CanUpgrade.
 */
#include "features/pet/panel/PetLoftRules.h"

#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetData.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

int32_t PetLoftRules::HomeId() {
    CORV_HOTFIX_HOOK(int32_t, "__PetLoftRules__HomeId_Int32__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t id = role ? role->PetHomeId : 0;
    // Without a role, or with an id below 1, the first home is used: 0 becomes 1, while 3 stays 3.
    return id < 1 ? 1 : id;
}

// Returns null both without pet data and without a matching row, so callers have to test the
// result. The page argument only labels the log lines.
std::shared_ptr<PetLoftAllInfo> PetLoftRules::ReadHome(std::string_view page) {
    CORV_HOTFIX_HOOK(std::shared_ptr<PetLoftAllInfo>, "__PetLoftRules__ReadHome_String_Object__Delegate", nullptr,
                     page);
    PetData* data = PetData::Get();
    if (!data) {
        engine::LogErrorF("{}: no pet data", page);
        return nullptr;
    }
    const int32_t id = HomeId();
    std::shared_ptr<PetLoftAllInfo> home = data->GetPetHomeData(id);
    if (!home) engine::LogErrorF("{}: the home table has no row {}; the page stays empty", page, id);
    return home;
}

std::vector<BagItemPtr> PetLoftRules::ShowBagItems() {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__PetLoftRules__ShowBagItems_List__Delegate", nullptr);
    std::vector<BagItemPtr> out;
    const PetData* data = PetData::Get();
    if (!data) return out;
    // Each pet its own entry, in bag order: pets of one form share an item id.
    for (const BagItemPtr& item : BagPacks::Instance().GetItemBySubType(kPetItemSubType)) {
        if (!item || item->PetId <= 0) continue;
        const PlayerPetPtr pet = data->GetPetInfoById(item->PetId);
        // Only pets above grade 3 are offered: grade 4 passes, grade 3 does not. An item whose pet
        // is not found is left out.
        if (pet && pet->Grade > 3) out.push_back(item);
    }
    return out;
}

bool PetLoftRules::CanUpgrade(const PetLoftAllInfo& home) {
    CORV_HOTFIX_HOOK(bool, "__PetLoftRules__CanUpgrade_Object_Boolean__Delegate", nullptr, &home);
    if (home.IsMax) return false;
    if (int32_t(home.AttsInfos.size()) < home.NeedPetCount) return false;
    const RoleInfo* role = PlayerManager::characterInfo;
    // A negative required level means no level condition, and the role is then not needed. With 30
    // required, level 29 or an absent role fails.
    if (home.NeedPlayerLevel >= 0 && (!role || int32_t(role->level) < home.NeedPlayerLevel)) return false;
    std::vector<BaseItemInfo*> cost;
    if (home.CostItem)
        for (const auto& item : *home.CostItem)
            if (item) cost.push_back(item.get());
    // Null is passed on when there is no cost list, which keeps that case distinct from an empty
    // list. The raw pointers belong to home and are used only during this call.
    return UIUtility::HasEngouchItem(home.CostItem ? &cost : nullptr);
}

void PetLoftRules::FillBagCells(const std::vector<engine::Ref<GuiBagItem>>& cells, const std::vector<BagItemPtr>& items,
                                const std::function<void(GuiBagItem&)>& onClick) {
    CORV_HOTFIX_HOOK(void, "__PetLoftRules__FillBagCells_List_List_Action_Void__Delegate", nullptr, cells, items,
                     onClick);
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = cells[i];
        if (!cell) continue;
        if (i < items.size()) {
            cell->SetValue(GuiBagItem::Value(items[i]), false);
            cell->SetOnClickAction(onClick, true);
        } else {
            // Surplus cells are emptied, not hidden, so the grid keeps its size; items beyond the
            // last cell are not shown.
            cell->SetValue(GuiBagItem::Value{}, false);
        }
    }
}
