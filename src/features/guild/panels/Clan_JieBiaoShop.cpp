/*
 * Configures the shared shop base for the interception shop: a constant table holds its settings,
 * BindRow hands a row its item and this shop, and closing hides the object.
 */
#include "features/guild/panels/Clan_JieBiaoShop.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/clan_shop_item.h"
#include "hotfix/Hook.h"

using engine::Method;

CORV_TYPE(Clan_JieBiaoShop, Clan_ShopBase, Method("OnClickOwnPlus", &Clan_JieBiaoShop::OnClickOwnPlus),
          Method("OnClickClose", &Clan_JieBiaoShop::OnClickClose));

// Designated initializers must follow the order in which ClanShopTraits declares its members, so a
// new entry has to go in its declared place.
const ClanShopTraits Clan_JieBiaoShop::kTraits{
    .shopType = 10,
    .titleTexture = "guildshangjinshoptitle",
    .hasBuyText = false,
    .asksPvpShopInfo = false,
    .contributionCurrency = false,
    .currencySprite = "血斗币（小）",
    .coinKey = 1,
    .chosenQuantityRemaining = false,
    .clickSound = false,
};

void Clan_JieBiaoShop::BindRow(clan_shop_item& row, const GuildShopItemConfig& item) {
    CORV_HOTFIX_HOOK(void, "__Clan_JieBiaoShop__BindRow_Object_GuildShopItemConfig_Void__Delegate", this, &row, &item);
    // The shop goes in as the third argument and the second stays empty; Clan_Shop fills them the
    // other way round.
    row.SetData(item, {}, engine::Ref<Clan_JieBiaoShop>(this));
}

void Clan_JieBiaoShop::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_JieBiaoShop__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}
