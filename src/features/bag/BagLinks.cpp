// The hooks the bag provides: the item facts of the item table, its requests, its stacks, counts, sales and item use for the
// settings, and the tips' check of a held item.
#include "features/bag/BagLinks.h"

#include <optional>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ItemServices.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/role/RoleInfo.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/tips/TipServices.h"
#include "world/entity/PlayerManager.h"

void InstallBagLinks() {
    common::ItemServices::SetItems([](std::string_view id) -> std::optional<common::ItemServices::ItemFacts> {
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(id);
        if (!row) return std::nullopt;
        return common::ItemServices::ItemFacts{row->TYPE, row->SEX, row->CAREER, row->CAMP};
    });
    // The partner-info request has no sender yet; it stays unset (a logged miss).
    common::ItemServices::SetBagRequests(
        [](int32_t playerID, int32_t playerBackpackID) { CServicesBackPack::SendSelectItemInfo(playerID, playerBackpackID); },
        nullptr);
    Pad_SystemSetData::links().bag = [] {
        Pad_SystemSetData::BagView v;
        const BagPacks& packs = BagPacks::Instance();
        v.ready = PlayerManager::characterInfo != nullptr;
        v.openSlots = packs.BackpackSize;
        for (const auto& [id, rec] : packs.bag) v.stacks.emplace_back(id, rec.itemid());
        return v;
    };
    Pad_SystemSetData::links().sellItems = [](const std::vector<std::pair<int32_t, int32_t>>& items) {
        CServicesBackPack::SendSellItems(items);
    };
    Pad_SystemSetData::links().itemCount = [](int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); };
    Pad_SystemSetData::links().useItem = [](int32_t backpackId) { CServicesBackPack::SendUseItem(backpackId, 1, 0, 1); };
    TipServices::Get().bagHasItem = [](int backpackId) { return BagPacks::Instance().GetHaveItem(backpackId); };
}
