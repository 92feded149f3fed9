/*
 * Shows one item of a guild shop and sells it one piece at a time. SetData copies the config,
 * stores the owning page and then runs UpdateData, which writes the name, the price and either the
 * level needed or the number left. The row can belong to either of two shop pages, and Page()
 * hides which one behind their common base, whose traits give the currency's sprite and name.
 * ItemClick checks the purchase limit, asks the player and sends the exchange only on
 * confirmation, while SelectItem merely passes the config to the page.
 */
#include "features/guild/panels/clan_shop_item.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/Clan_JieBiaoShop.h"
#include "features/guild/panels/Clan_Shop.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "config/tables/T_base_item.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

CORV_TYPE(clan_shop_item, engine::Behaviour, Field("bagitem", &clan_shop_item::bagitem),
          Field("Icon", &clan_shop_item::Icon), Field("name", &clan_shop_item::name),
          Field("num", &clan_shop_item::num), Field("price", &clan_shop_item::price),
          Method("OnToggleLine", &clan_shop_item::OnToggleLine), Method("ItemClick", &clan_shop_item::ItemClick),
          Method("SelectItem", &clan_shop_item::SelectItem));

namespace {

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Gives 0 while the guild data or its base record is missing, so an item that needs level 1 or
// more then shows its level requirement.
int32_t GuildLevel() {
    const ClanData* clan = clanpage::Clan();
    return clan && clan->myGuild.baseData ? clan->myGuild.baseData->level() : 0;
}

}  // namespace

Clan_ShopBase* clan_shop_item::Page() const {
    CORV_HOTFIX_HOOK(Clan_ShopBase*, "__clan_shop_item__Page_Clan_ShopBase__Delegate", this);
    // If both references are set, shop wins. Neither set gives null, which the callers test before
    // they use the page.
    if (shop) return shop.get();
    if (jieBiaoShop) return jieBiaoShop.get();
    return nullptr;
}

void clan_shop_item::SetData(const GuildShopItemConfig& config, engine::Ref<Clan_Shop> s,
                             engine::Ref<Clan_JieBiaoShop> j) {
    CORV_HOTFIX_HOOK(void, "__clan_shop_item__SetData_GuildShopItemConfig_Clan_Shop_Clan_JieBiaoShop_Void__Delegate", this,
                     &config, &s, &j);
    data = config;
    shop = s;
    jieBiaoShop = j;
    // Page() reads the two references, so they have to be stored before this line for the sprite
    // to follow the new page.
    if (Clan_ShopBase* page = Page(); page && Icon) Icon->SetSpriteName(std::string(page->Traits().currencySprite));
    UpdateData();
}

void clan_shop_item::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__clan_shop_item__UpdateData_Void__Delegate", this);
    if (!data || !data->bagitem) return;
    // Set before the item is handed to the slot on the next line, so the slot receives it already
    // marked as a shop item.
    data->bagitem->posType = PositionType::Shop;
    if (bagitem) bagitem->SetValue(GuiBagItem::Value(data->bagitem), false);
    const std::string id = std::to_string(data->bagitem->ItemId);
    clanpage::Text(name, Lang("ItemName", id) + "*" + std::to_string(data->bagitem->Num));
    clanpage::Text(price, std::to_string(data->price));
    // A level equal to the requirement is enough. From there on the label shows what is left: a
    // limit of 5 with 2 bought gives 3.
    if (GuildLevel() < data->needLevel)
        clanpage::Text(num, common::StringFormat::Format(Lang("guildShop", "openlevel"), data->needLevel));
    else
        clanpage::Text(num, common::StringFormat::Format(Lang("guildShop", "itemnum"),
                                                         data->maxNum - Clan_ShopBase::Bought(data->shopId)));
}

void clan_shop_item::OnToggleLine() {
    CORV_HOTFIX_HOOK(void, "__clan_shop_item__OnToggleLine_Void__Delegate", this);
    // A toggle's callback can also come from its switching off; testing the value lets only the
    // switched-on state open the question.
    if (UIToggle::current && UIToggle::current->value()) ItemClick();
}

void clan_shop_item::SelectItem() {
    CORV_HOTFIX_HOOK(void, "__clan_shop_item__SelectItem_Void__Delegate", this);
    Clan_ShopBase* page = Page();
    if (data && page) page->UpdateItemClick(*data);
}

void clan_shop_item::ItemClick() {
    CORV_HOTFIX_HOOK(void, "__clan_shop_item__ItemClick_Void__Delegate", this);
    Clan_ShopBase* page = Page();
    if (!data || !data->bagitem || !page) return;
    // With a limit of 5, 4 bought leaves 1 and the question opens; 5 bought leaves 0 and only the
    // tip is shown.
    if (data->maxNum - Clan_ShopBase::Bought(data->shopId) < 1) {
        clanpage::Tip(Lang("common", "buymaxtip"));
        return;
    }
    const T_base_item* row = data->bagitem->ItemConfig;
    const std::string id = std::to_string(data->bagitem->ItemId);
    // An item without a config row takes the colour of quality 0. The closing "[-]" ends the label
    // colour, so the text that follows the item's name and count is not tinted.
    const std::string item = UIUtility::GetItemColorbyQual(row ? row->QUALITY : 0) + Lang("ItemName", id) + "*" +
                             std::to_string(data->bagitem->Num) + "[-]";
    const std::string coin = Lang("guild", "Coin" + std::to_string(page->Traits().coinKey));
    const std::string text = common::StringFormat::Format(Lang("common", "buytip2"), data->price, coin, item);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Copied out so that the confirm action holds a plain number and not the row, which may be
    // refilled or gone by the time the player answers.
    const int32_t shopId = data->shopId;
    // The cancel button only closes the question; one action serves every purchase.
    static const std::function<void()> kNothing = [] {};
    tips->ShowDialogTip(text, [shopId] { CServicesShop::SendShopExchange(shopId, 1); }, kNothing, false, true);
}
