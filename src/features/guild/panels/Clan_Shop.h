#pragma once
// The guild contribution shop of the welfare tab.
#include "engine/object/Ref.h"
#include "features/guild/panels/Clan_ShopBase.h"
#include "hotfix/Hook.h"

class Tog_Welfare;

class Clan_Shop : public Clan_ShopBase {
public:
    static const ClanShopTraits kTraits;

    const ClanShopTraits& Traits() const override {
        CORV_HOTFIX_HOOK(const ClanShopTraits&, "__Clan_Shop__Traits_ClanShopTraits__Delegate", this);
        return kTraits;
    }
    void BindRow(clan_shop_item& row, const GuildShopItemConfig& item) override;
    // To the welfare tab's donation page, where contribution is earned.
    void OnClickOwnPlus();
    void OnClickClose();

    engine::Ref<Tog_Welfare> TogActive;
};
