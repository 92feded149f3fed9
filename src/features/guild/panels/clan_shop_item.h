#pragma once
// One row of a guild shop: the item, its currency and price, and what is left to buy. A tap
// chooses the item for the page's quantity panel and asks to buy one; the page it belongs to
// decides the currency's name.
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/guild/GuildShopItemConfig.h"

class Clan_JieBiaoShop;
class Clan_Shop;
class Clan_ShopBase;
class GuiBagItem;
class UILabel;
class UISprite;

class clan_shop_item : public engine::Behaviour {
public:
    void SetData(const GuildShopItemConfig& config, engine::Ref<Clan_Shop> shop, engine::Ref<Clan_JieBiaoShop> jieBiaoShop);
    void UpdateData();
    void OnToggleLine();
    void ItemClick();
    // Hands the row's item to its page's quantity panel (minus, plus and buy act on it from then on).
    void SelectItem();

    engine::Ref<GuiBagItem> bagitem;
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> name, num, price;
    std::optional<GuildShopItemConfig> data;
    engine::Ref<Clan_Shop> shop;
    engine::Ref<Clan_JieBiaoShop> jieBiaoShop;

private:
    Clan_ShopBase* Page() const;
};
