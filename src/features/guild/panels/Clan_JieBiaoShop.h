/*
 * Supplies the shop base with this shop's settings and row binding through two overrides, and adds
 * its button handlers.
 */
#pragma once
// The interception shop of the escort page, paid in the interception currency.
#include <cstdint>

#include "features/guild/panels/Clan_ShopBase.h"
#include "hotfix/Hook.h"

class Clan_JieBiaoShop : public Clan_ShopBase {
public:
    static const ClanShopTraits kTraits;

    // Returns a reference to the static table, so all instances share one set of settings and the
    // caller owns nothing.
    const ClanShopTraits& Traits() const override {
        CORV_HOTFIX_HOOK(const ClanShopTraits&, "__Clan_JieBiaoShop__Traits_ClanShopTraits__Delegate", this);
        return kTraits;
    }
    void BindRow(clan_shop_item& row, const GuildShopItemConfig& item) override;
    void OnClickOwnPlus() { CORV_HOTFIX_HOOK(void, "__Clan_JieBiaoShop__OnClickOwnPlus_Void__Delegate", this); }
    void OnClickClose();

    int32_t type = 0;
};
