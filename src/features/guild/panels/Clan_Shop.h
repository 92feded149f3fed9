#pragma once
// The guild contribution shop of the welfare tab.
#include "engine/object/Ref.h"
#include "features/guild/panels/Clan_ShopBase.h"

class Tog_Welfare;

class Clan_Shop : public Clan_ShopBase {
public:
    static const ClanShopTraits kTraits;

    const ClanShopTraits& Traits() const override { return kTraits; }
    void BindRow(clan_shop_item& row, const GuildShopItemConfig& item) override;
    // To the welfare tab's donation page, where contribution is earned.
    void OnClickOwnPlus();
    void OnClickClose();

    engine::Ref<Tog_Welfare> TogActive;
};
