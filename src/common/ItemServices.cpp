/*
 * Holds the installed callbacks in one shared static and forwards item, role and bag calls to
 * them. The setters overwrite what was there, so the latest installation wins and an empty
 * function uninstalls. Lookups answer a missing callback with nullopt, sends answer it with a
 * logged warning. Nothing here locks, so a setter must not run while another thread makes a call.
 */
#include "common/ItemServices.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace common {
namespace {

struct Installed {
    ItemServices::ItemLookup items;
    ItemServices::RoleLookup role;
    ItemServices::SelectItemInfo selectItem;
    ItemServices::GetPartnerInfo partner;
};
// Built on the first call, so a setter that runs during static initialisation elsewhere still
// finds it constructed.
Installed& S() {
    static Installed s;
    return s;
}

}  // namespace

void ItemServices::SetItems(ItemLookup f) {
    // The hook line names f, so it has to stand before the move that may empty it.
    CORV_HOTFIX_HOOK(void, "__ItemServices__SetItems_Func_Void__Delegate", nullptr, f);
    S().items = std::move(f);
}
void ItemServices::SetRole(RoleLookup f) {
    CORV_HOTFIX_HOOK(void, "__ItemServices__SetRole_Func_Void__Delegate", nullptr, f);
    S().role = std::move(f);
}
void ItemServices::SetBagRequests(SelectItemInfo selectItem, GetPartnerInfo partner) {
    CORV_HOTFIX_HOOK(void, "__ItemServices__SetBagRequests_Action_Action_Void__Delegate", nullptr, selectItem, partner);
    S().selectItem = std::move(selectItem);
    S().partner = std::move(partner);
}

std::optional<ItemServices::ItemFacts> ItemServices::Item(std::string_view id) {
    CORV_HOTFIX_HOOK(std::optional<ItemServices::ItemFacts>, "__ItemServices__Item_String_ItemFacts__Delegate", nullptr,
                     id);
    // A caller cannot tell a missing lookup from an unknown id: both give nullopt.
    return S().items ? S().items(id) : std::nullopt;
}

std::optional<ItemServices::RoleFacts> ItemServices::Role() {
    CORV_HOTFIX_HOOK(std::optional<ItemServices::RoleFacts>, "__ItemServices__Role_Object__Delegate", nullptr);
    return S().role ? S().role() : std::nullopt;
}

void ItemServices::SendSelectItemInfo(int32_t playerID, int32_t playerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__ItemServices__SendSelectItemInfo_Int32_Int32_Void__Delegate", nullptr, playerID,
                     playerBackpackID);
    if (S().selectItem) S().selectItem(playerID, playerBackpackID);
    else engine::LogWarning("item link: no bag request sender installed");
}

void ItemServices::SendGetPartnerInfo(int32_t playerID, int32_t playerBackpackID, int32_t fightnum) {
    CORV_HOTFIX_HOOK(void, "__ItemServices__SendGetPartnerInfo_Int32_Int32_Int32_Void__Delegate", nullptr, playerID,
                     playerBackpackID, fightnum);
    if (S().partner) S().partner(playerID, playerBackpackID, fightnum);
    else engine::LogWarning("partner link: no bag request sender installed");
}

}  // namespace common
