#pragma once
// The item table, the main player's role data and the bag request sender sit in layers above
// this one, so start-up installs the lookups the item checks need, as GameTexts does for texts.
// Until then an item is missing, there is no main player and a link sends nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace common {

class ItemServices {
public:
    // The T_base_item fields the checks read.
    struct ItemFacts {
        int32_t TYPE = 0;
        int32_t SEX = 0;
        int32_t CAREER = 0;
        int32_t CAMP = 0;
    };
    // The main player's RoleInfo fields the checks read.
    struct RoleFacts {
        int64_t sex = 0;
        int32_t CAREER = 0;
        int64_t camp = 0;
        int64_t gold = 0, bndyb = 0, yb = 0, redyb = 0;
        int32_t playerid = 0;
        int32_t ZzCAREER = 0;
    };
    using ItemLookup = std::function<std::optional<ItemFacts>(std::string_view id)>;
    using RoleLookup = std::function<std::optional<RoleFacts>()>;
    // CServicesBackPack.SendSelectItemInfo and SendGetPartnerInfo.
    using SelectItemInfo = std::function<void(int32_t playerID, int32_t playerBackpackID)>;
    using GetPartnerInfo = std::function<void(int32_t playerID, int32_t playerBackpackID, int32_t fightnum)>;

    static void SetItems(ItemLookup f);
    static void SetRole(RoleLookup f);
    static void SetBagRequests(SelectItemInfo selectItem, GetPartnerInfo partner);

    static std::optional<ItemFacts> Item(std::string_view id);
    static std::optional<RoleFacts> Role();
    static void SendSelectItemInfo(int32_t playerID, int32_t playerBackpackID);
    static void SendGetPartnerInfo(int32_t playerID, int32_t playerBackpackID, int32_t fightnum);
};

}  // namespace common
