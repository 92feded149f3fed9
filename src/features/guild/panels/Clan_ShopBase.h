#pragma once
// The two guild shop pages are twins: the same widgets, operations and drawing. What differs
// between them (shop type, currency, refresh request, ...) is one row of constant data; the two
// page classes only pick their row and add their own close and contribution buttons.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/GuildShopItemConfig.h"
#include "features/guild/panels/ClanPageBase.h"
#include "features/guild/panels/ClanShopRules.h"
#include "hotfix/Hook.h"

class UIGrid;
class UIInput;
class UILabel;
class UITexture;
class clan_shop_item;
namespace engine {
class GameObject;
}

// One shop's side of the differences between the twins.
struct ClanShopTraits {
    int32_t shopType;
    std::string_view titleTexture;
    bool hasBuyText;               // btn_buy_text set from "guild"/"shopBuy"
    bool asksPvpShopInfo;          // the arena and PvP shop information asked before the log
    bool contributionCurrency;     // guild contribution, else the interception currency
    std::string_view currencySprite;
    int32_t coinKey;               // the buy dialog names the currency "Coin" + this
    bool chosenQuantityRemaining;  // a chosen item starts at its remaining purchases, else 1
    bool clickSound;
};

class Clan_ShopBase : public ClanPageBase {
public:
    // The refresh payment toggles' group.
    static constexpr int kPayToggleGroup = 8;
    // The drawing layer of the shop rows.
    static constexpr int kRowLayer = 23;

    void Start() override;
    void OnEnable() override;

    void Init();
    void HandleClanShopLog(bool isRest) override;
    void UpdateShop(bool isRest);
    void UpdateContribution();
    void UpdateItemClick(const GuildShopItemConfig& config);
    void UpdatePrice();
    void OnClickPlus();
    void OnClickMin();
    void OnClickBuy();
    void OnClickToggle();
    void OnClickRefrsh();
    void OnClickTypeChangBox();
    void OnClickCloseSelectPanel();
    void OnClickSecondRefrsh();
    void OnClickRefresh() { CORV_HOTFIX_HOOK(void, "__Clan_ShopBase__OnClickRefresh_Void__Delegate", this); }

    virtual const ClanShopTraits& Traits() const = 0;
    // Hands a row its item and this page.
    virtual void BindRow(clan_shop_item& row, const GuildShopItemConfig& item) = 0;
    // The currency the page's prices are paid in.
    int64_t Currency() const;
    int32_t RefreshCount() const;
    // The logged purchases of a shop id (the log of the shop shown last).
    static int32_t Bought(int32_t shopId);

    engine::Ref<UITexture> shopTitle;
    engine::Ref<UILabel> time, ItemName, info, btn_buy_text;
    engine::Ref<engine::GameObject> shopitem;
    engine::Ref<UIGrid> ListParent;
    engine::Ref<UIInput> buy_num;
    engine::Ref<UILabel> price, money, opt_num, opt_cost, opt_own;
    engine::Ref<engine::GameObject> RefreshBtnObj;
    engine::Ref<UILabel> refreshBtnName;
    engine::Ref<engine::GameObject> RefreshPanel;
    engine::Ref<UILabel> SelectTip;
    engine::Ref<engine::GameObject> CloseSelectBtn, SecondSelectBtn;
    engine::Ref<UILabel> SecondSelectLab;
    std::vector<engine::Ref<UILabel>> SelectTypeTogsLab;

    std::optional<GuildShopItemConfig> currentItemConfig;
    std::vector<engine::Ref<clan_shop_item>> showlist;
    ClanShopRules::PriceTable RefrshCountPrice;
    int32_t shopRefrshType = 0;

protected:
    void Sound() const;
    int32_t Quantity() const;
    void SetQuantity(int32_t q);
};
