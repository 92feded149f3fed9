#include "common/ItemServices.h"

#include "engine/Log.h"

namespace common {
namespace {

struct Installed {
    ItemServices::ItemLookup items;
    ItemServices::RoleLookup role;
    ItemServices::SelectItemInfo selectItem;
    ItemServices::GetPartnerInfo partner;
};
Installed& S() {
    static Installed s;
    return s;
}

}  // namespace

void ItemServices::SetItems(ItemLookup f) { S().items = std::move(f); }
void ItemServices::SetRole(RoleLookup f) { S().role = std::move(f); }
void ItemServices::SetBagRequests(SelectItemInfo selectItem, GetPartnerInfo partner) {
    S().selectItem = std::move(selectItem);
    S().partner = std::move(partner);
}

std::optional<ItemServices::ItemFacts> ItemServices::Item(std::string_view id) {
    return S().items ? S().items(id) : std::nullopt;
}

std::optional<ItemServices::RoleFacts> ItemServices::Role() { return S().role ? S().role() : std::nullopt; }

void ItemServices::SendSelectItemInfo(int32_t playerID, int32_t playerBackpackID) {
    if (S().selectItem) S().selectItem(playerID, playerBackpackID);
    else engine::LogWarning("item link: no bag request sender installed");
}

void ItemServices::SendGetPartnerInfo(int32_t playerID, int32_t playerBackpackID, int32_t fightnum) {
    if (S().partner) S().partner(playerID, playerBackpackID, fightnum);
    else engine::LogWarning("partner link: no bag request sender installed");
}

}  // namespace common
