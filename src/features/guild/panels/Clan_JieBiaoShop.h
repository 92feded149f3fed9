#pragma once
// The interception shop of the escort page, paid in the interception currency.
#include <cstdint>

#include "features/guild/panels/Clan_ShopBase.h"

class Clan_JieBiaoShop : public Clan_ShopBase {
public:
    static const ClanShopTraits kTraits;

    const ClanShopTraits& Traits() const override { return kTraits; }
    void BindRow(clan_shop_item& row, const GuildShopItemConfig& item) override;
    void OnClickOwnPlus() {}
    void OnClickClose();

    int32_t type = 0;
};
