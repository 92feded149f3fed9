/*
 * Draws a guild shop page and turns its clicks into shop requests. Start fills the fixed texts and
 * the refresh price table and draws the rows from the data already held, while OnEnable asks for
 * the exchange log and HandleClanShopLog redraws. UpdateItemClick copies a chosen item into
 * currentItemConfig, and until then the plus, minus and buy clicks change and send nothing. The
 * chosen quantity has no member of its own: it lives as text in buy_num and is parsed again at
 * each use. Whatever differs between shops comes from Traits() and BindRow, which the derived page
 * supplies.
 */
#include "features/guild/panels/Clan_ShopBase.h"

#include <algorithm>
#include <string>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/panels/ClanPageKit.h"
#include "features/guild/panels/clan_shop_item.h"
#include "features/pvp/CServicesPvp.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Each string is paired by hand with a member pointer, so renaming a C++ member does not change
// its registered name.
CORV_TYPE(Clan_ShopBase, ClanPageBase, Field("shopTitle", &Clan_ShopBase::shopTitle),
          Field("time", &Clan_ShopBase::time), Field("ItemName", &Clan_ShopBase::ItemName),
          Field("info", &Clan_ShopBase::info), Field("btn_buy_text", &Clan_ShopBase::btn_buy_text),
          Field("shopitem", &Clan_ShopBase::shopitem), Field("ListParent", &Clan_ShopBase::ListParent),
          Field("buy_num", &Clan_ShopBase::buy_num), Field("price", &Clan_ShopBase::price),
          Field("money", &Clan_ShopBase::money), Field("opt_num", &Clan_ShopBase::opt_num),
          Field("opt_cost", &Clan_ShopBase::opt_cost), Field("opt_own", &Clan_ShopBase::opt_own),
          Field("RefreshBtnObj", &Clan_ShopBase::RefreshBtnObj),
          Field("refreshBtnName", &Clan_ShopBase::refreshBtnName), Field("RefreshPanel", &Clan_ShopBase::RefreshPanel),
          Field("SelectTip", &Clan_ShopBase::SelectTip), Field("CloseSelectBtn", &Clan_ShopBase::CloseSelectBtn),
          Field("SecondSelectBtn", &Clan_ShopBase::SecondSelectBtn),
          Field("SecondSelectLab", &Clan_ShopBase::SecondSelectLab),
          Field("SelectTypeTogsLab", &Clan_ShopBase::SelectTypeTogsLab),
          Method("OnClickPlus", &Clan_ShopBase::OnClickPlus), Method("OnClickMin", &Clan_ShopBase::OnClickMin),
          Method("OnClickBuy", &Clan_ShopBase::OnClickBuy), Method("OnClickToggle", &Clan_ShopBase::OnClickToggle),
          Method("OnClickRefrsh", &Clan_ShopBase::OnClickRefrsh),
          Method("OnClickTypeChangBox", &Clan_ShopBase::OnClickTypeChangBox),
          Method("OnClickCloseSelectPanel", &Clan_ShopBase::OnClickCloseSelectPanel),
          Method("OnClickSecondRefrsh", &Clan_ShopBase::OnClickSecondRefrsh),
          Method("OnClickRefresh", &Clan_ShopBase::OnClickRefresh));

namespace {

// A null widget is skipped, so a page whose layout lacks one of the buttons still gets the others
// bound.
void Bind(const Ref<engine::GameObject>& go, Ref<Clan_ShopBase> self, void (Clan_ShopBase::*op)()) {
    if (!go) return;
    // The handler keeps its own Ref to the page and tests it at click time, because the click
    // comes long after Bind has returned.
    UIEventListener::Get(go)->onClick = [self, op](Ref<engine::GameObject>) {
        if (self) (self.get()->*op)();
    };
}

}  // namespace

void Clan_ShopBase::Start() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__Start_Void__Delegate", this);
    Init();
}

void Clan_ShopBase::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnEnable_Void__Delegate", this);
    if (Traits().asksPvpShopInfo) CServicesPvp::SendGetArenaAndPvpShopInfo();
    // Sent on every enable, whereas Init asks the server for nothing and draws from what ClanData
    // holds at that moment.
    CServicesShop::SendShopGetExchangeLog(Traits().shopType);
}

void Clan_ShopBase::Init() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__Init_Void__Delegate", this);
    const ClanShopTraits& t = Traits();
    LoadTextureUi(shopTitle, std::string(t.titleTexture), true, {});
    Ref<Clan_ShopBase> self(this);
    Bind(RefreshBtnObj, self, &Clan_ShopBase::OnClickRefrsh);
    Bind(CloseSelectBtn, self, &Clan_ShopBase::OnClickCloseSelectPanel);
    Bind(SecondSelectBtn, self, &Clan_ShopBase::OnClickSecondRefrsh);
    if (t.hasBuyText) clanpage::Lang(btn_buy_text, "guild", "shopBuy");
    clanpage::Lang(SecondSelectLab, "common", "confirm");
    clanpage::Lang(SelectTip, "Pvp", "SelectGoldType");
    clanpage::Lang(refreshBtnName, "guildShop", "refresh");
    clanpage::Lang(time, "guildShop", "shopTips");
    clanpage::Lang(opt_num, "guild", "number");
    clanpage::Lang(opt_cost, "guild", "cost");
    clanpage::Lang(opt_own, "guild", "own");
    // OnClickRefrsh looks its price up in this table, so it has to be built before the refresh
    // panel can be opened.
    RefrshCountPrice = ClanShopRules::BuildRefreshPrices();
    UpdateShop(false);
}

void Clan_ShopBase::HandleClanShopLog(bool isRest) {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__HandleClanShopLog_Boolean_Void__Delegate", this, isRest);
    UpdateShop(isRest);
}

// Rows are pooled: showlist grows to the longest list seen and is never shortened. With 8 rows and
// 5 items, rows 0 to 4 are bound again and rows 5 to 7 are hidden.
void Clan_ShopBase::UpdateShop(bool isRest) {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__UpdateShop_Boolean_Void__Delegate", this, isRest);
    ClanData* clan = clanpage::Clan();
    // A copy: the data object's list is rebuilt by the next shop asked for.
    const std::vector<GuildShopItemConfig> items =
        clan ? clan->GuildShopItemConfig(Traits().shopType) : std::vector<GuildShopItemConfig>{};
    // Also taken when there is no guild data yet. The balance is still redrawn, since it does not
    // depend on the item list.
    if (items.empty()) {
        for (const auto& row : showlist) clanpage::Show(row, false);
        UpdateContribution();
        return;
    }
    if (showlist.size() < items.size()) {
        // A missing template or grid stops only the growth; rows made earlier are still bound
        // below.
        if (!shopitem || !ListParent) {
            engine::LogError("guild shop: the page lacks its row template or grid");
        } else {
            while (showlist.size() < items.size()) {
                Ref<engine::GameObject> go = UITools::AddChild(ListParent->gameObject(), shopitem);
                Ref<clan_shop_item> row = go ? go->GetComponent<clan_shop_item>() : Ref<clan_shop_item>();
                if (!row) {
                    engine::LogError("guild shop: the row template has no shop row behaviour");
                    // Without the break the loop would never end, because showlist does not grow
                    // when a row is refused.
                    break;
                }
                // Named by index: the grid orders by name and each row keeps its own path.
                go->SetName(std::to_string(showlist.size()));
                go->SetLayerRecursively(kRowLayer);
                go->transform()->SetLocalPosition({0, 0, 0});
                go->transform()->SetLocalScale({1, 1, 1});
                go->SetActive(true);
                showlist.push_back(row);
            }
            // Requested once after the whole batch instead of once per added row.
            ListParent->SetRepositionNow(true);
        }
    }
    // Runs over the rows, not the items, so surplus rows get hidden and a failed growth cannot
    // index past showlist: 6 items with 4 rows draw the first 4.
    for (size_t i = 0; i < showlist.size(); ++i) {
        if (i < items.size()) {
            clanpage::Show(showlist[i], true);
            // The dereference relies on showlist holding no null row, which the check before
            // push_back ensures.
            BindRow(*showlist[i], items[i]);
        } else {
            clanpage::Show(showlist[i], false);
        }
    }
    UpdateContribution();
}

void Clan_ShopBase::UpdateContribution() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__UpdateContribution_Void__Delegate", this);
    clanpage::Text(money, std::to_string(Currency()));
}

// Gives 0 while the guild or role data is missing, so callers need no null check of their own.
int64_t Clan_ShopBase::Currency() const {
    CORV_HOTFIX_HOOK(int64_t, "__Clan_ShopBase__Currency_Int64__Delegate", this);
    if (Traits().contributionCurrency) {
        const ClanData* clan = clanpage::Clan();
        return clan ? clan->myGuild.currentContribution : 0;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->jieBiaoHuoBi : 0;
}

int32_t Clan_ShopBase::RefreshCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_ShopBase__RefreshCount_Int32__Delegate", this);
    const ClanData* clan = clanpage::Clan();
    if (!clan) return 0;
    // Shop type 1 has its own counter and every other type shares the second one.
    // OnClickSecondRefrsh splits the types the same way, so a new type means changing both.
    return Traits().shopType == 1 ? clan->GuildShopRefrshCount : clan->GuildShopJieBiaoRefrshCount;
}

// Static, so the hook receives nullptr where the other methods pass this. An id absent from the
// log counts as 0 purchases.
int32_t Clan_ShopBase::Bought(int32_t shopId) {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_ShopBase__Bought_Int32_Int32__Delegate", nullptr, shopId);
    const ClanData* clan = clanpage::Clan();
    return clan ? clan->guildExchangeLog.GetOr(shopId, 0) : 0;
}

void Clan_ShopBase::UpdateItemClick(const GuildShopItemConfig& config) {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__UpdateItemClick_GuildShopItemConfig_Void__Delegate", this, &config);
    // Leaves before anything is touched, so an incomplete item keeps the earlier choice, its
    // quantity and its price on the page.
    if (!config.bagitem || !config.bagitem->ItemConfig) return;
    // With maxNum 10 and 3 logged purchases the field starts at 7; a shop without this trait
    // starts at 1.
    const int32_t q = Traits().chosenQuantityRemaining ? config.maxNum - Bought(config.shopId) : 1;
    if (buy_num) buy_num->SetValue(std::to_string(q));
    const std::string id = std::to_string(config.bagitem->ItemId);
    clanpage::Lang(ItemName, "ItemName", id);
    clanpage::Lang(info, "ShopDesc", id);
    // Stored by value, so the choice outlives a rebuild of the shop list. It must come before
    // UpdatePrice, which would otherwise multiply by the price of the item chosen before.
    currentItemConfig = config;
    UpdatePrice();
}

void Clan_ShopBase::UpdatePrice() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__UpdatePrice_Void__Delegate", this);
    if (!currentItemConfig) return;
    // The quantity is widened before multiplying: 100000 pieces at 50000 give 5000000000, which
    // does not fit in 32 bits.
    clanpage::Text(price, std::to_string(int64_t(Quantity()) * currentItemConfig->price));
}

int32_t Clan_ShopBase::Quantity() const {
    CORV_HOTFIX_HOOK(int32_t, "__Clan_ShopBase__Quantity_Int32__Delegate", this);
    // A missing input field is parsed as empty text, so ParseQuantity alone decides what unusable
    // input counts as.
    return ClanShopRules::ParseQuantity(buy_num ? std::string_view(buy_num->value()) : std::string_view());
}

void Clan_ShopBase::SetQuantity(int32_t q) {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__SetQuantity_Int32_Void__Delegate", this, q);
    // The text is written first because UpdatePrice reads the quantity back from this field.
    if (buy_num) buy_num->SetValue(std::to_string(q));
    UpdatePrice();
}

void Clan_ShopBase::Sound() const {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__Sound_Void__Delegate", this);
    if (Traits().clickSound) clanpage::ClickSound();
}

void Clan_ShopBase::OnClickPlus() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickPlus_Void__Delegate", this);
    Sound();
    if (!currentItemConfig) return;
    // The new amount is worked out from the text now in the field, so a number typed by hand is
    // the starting point.
    SetQuantity(ClanShopRules::PlusQuantity(Quantity(), currentItemConfig->maxNum, Currency(), currentItemConfig->price));
}

void Clan_ShopBase::OnClickMin() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickMin_Void__Delegate", this);
    Sound();
    if (!currentItemConfig) return;
    // Never goes below 1: 5 becomes 4, while 1 and 0 both give 1.
    SetQuantity(std::max(Quantity() - 1, 1));
}

void Clan_ShopBase::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickBuy_Void__Delegate", this);
    Sound();
    // Empty text is refused before parsing, so no fallback number from ParseQuantity can be sent
    // as an order.
    if (!currentItemConfig || !buy_num || buy_num->value().empty()) return;
    const int32_t q = Quantity();
    // Nothing is deducted or redrawn here; the balance and rows change only when an update method
    // runs again.
    if (q > 0) CServicesShop::SendShopExchange(currentItemConfig->shopId, q);
}

void Clan_ShopBase::OnClickToggle() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickToggle_Void__Delegate", this);
    Sound();
    Ref<engine::GameObject> pressed = UIButton::current ? UIButton::current->gameObject() : Ref<engine::GameObject>();
    Ref<UIToggle> toggle = pressed ? pressed->GetComponent<UIToggle>() : Ref<UIToggle>();
    // An enabled toggle needs no message. The tip is meant for a disabled one, whose button still
    // receives the click.
    if (!toggle || toggle->enabled()) return;
    std::string name = pressed->name();
    // The rest of the object's name fills the message: "btn_12" gives "12", and a name without the
    // prefix is used whole.
    if (name.rfind("btn_", 0) == 0) name.erase(0, 4);
    clanpage::Tip(DebugTrace::Printf(common::GameTexts::Language("guild", "shopOpenLevel"), {name}));
}

void Clan_ShopBase::OnClickRefrsh() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickRefrsh_Void__Delegate", this);
    Sound();
    clanpage::Show(RefreshPanel, true);
    // Looked up at each opening, because the price depends on the current refresh count. All
    // payment labels then show the same number.
    const std::string p = std::to_string(ClanShopRules::RefreshPrice(RefrshCountPrice, RefreshCount()));
    for (const auto& lab : SelectTypeTogsLab) clanpage::Text(lab, p);
}

void Clan_ShopBase::OnClickTypeChangBox() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickTypeChangBox_Void__Delegate", this);
    Sound();
    UIToggle* t = UIToggle::current;
    // Switching within a group also notifies the toggle that goes off, so only the one now on may
    // set the type. The group test keeps out toggles that do not choose a payment.
    if (!t || !t->value() || t->group != kPayToggleGroup) return;
    const std::string& name = t->gameObject()->name();
    // The digit in the name is not the value sent: "Tog" means 2 and "Tog2" means 1. Other names
    // leave the type unchanged, so renaming these objects breaks the choice.
    if (name == "Tog") shopRefrshType = 2;
    else if (name == "Tog2") shopRefrshType = 1;
}

void Clan_ShopBase::OnClickCloseSelectPanel() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickCloseSelectPanel_Void__Delegate", this);
    Sound();
    clanpage::Show(RefreshPanel, false);
}

void Clan_ShopBase::OnClickSecondRefrsh() {
    CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickSecondRefrsh_Void__Delegate", this);
    Sound();
    if (Traits().shopType == 1) CServicesGuild::RefreshGuildShop(shopRefrshType);
    else CServicesGuild::RefreshGuildJieBiaoShop(shopRefrshType);
    // The panel closes right after the request is sent, without waiting for an answer.
    clanpage::Show(RefreshPanel, false);
}
