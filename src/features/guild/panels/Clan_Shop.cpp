/*
 * Sets up the shared shop base for the contribution shop and ties it to the welfare tab through
 * TogActive. Closing hides the shop and then calls back into the tab, while the plus button leaves
 * the shop's own object alone and only redirects the tab.
 */
#include "features/guild/panels/Clan_Shop.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "features/guild/panels/clan_shop_item.h"
#include "hotfix/Hook.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Clan_Shop, Clan_ShopBase, Field("TogActive", &Clan_Shop::TogActive),
          Method("OnClickOwnPlus", &Clan_Shop::OnClickOwnPlus), Method("OnClickClose", &Clan_Shop::OnClickClose));

// Every value here differs from its counterpart in Clan_JieBiaoShop, so the two tables are not
// interchangeable.
const ClanShopTraits Clan_Shop::kTraits{
    .shopType = 1,
    .titleTexture = "guildshoptitle",
    .hasBuyText = true,
    .asksPvpShopInfo = true,
    .contributionCurrency = true,
    .currencySprite = "军团贡献（小）",
    .coinKey = 0,
    .chosenQuantityRemaining = true,
    .clickSound = true,
};

void Clan_Shop::BindRow(clan_shop_item& row, const GuildShopItemConfig& item) {
    CORV_HOTFIX_HOOK(void, "__Clan_Shop__BindRow_Object_GuildShopItemConfig_Void__Delegate", this, &row, &item);
    row.SetData(item, engine::Ref<Clan_Shop>(this), {});
}

void Clan_Shop::OnClickOwnPlus() {
    CORV_HOTFIX_HOOK(void, "__Clan_Shop__OnClickOwnPlus_Void__Delegate", this);
    // With no tab bound, the click still plays its sound but leads nowhere.
    if (TogActive) TogActive->AdjustShow(1, 0);
    clanpage::ClickSound();
}

void Clan_Shop::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Clan_Shop__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (TogActive) TogActive->SetCommonShow(true);
    // Played directly, without consulting the clickSound setting in kTraits.
    clanpage::ClickSound();
}
