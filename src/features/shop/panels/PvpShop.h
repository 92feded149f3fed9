#pragma once
// The PvP shop page of the PvP panel: one page for the arena shop (kind 0, honour gold) and the
// holy shop (kind 1, sacred gold). Rows come from the PvP data; one unit of a row is bought after
// a confirmation; the page counts down to the daily refresh (00:00:05 server time), asks for the
// day's purchase counts once a day and offers a paid refresh priced by the refreshes done.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/pvp/PvpShopData.h"
#include "features/pvp/panel/PvpShopCalls.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

class GuiBagItem;
class PvpShop;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;

class PvpShopItem : public engine::Behaviour {
public:
    void SetShopItem(const PvpShopData& data);
    const PvpShopData& CurData() const {
        CORV_HOTFIX_HOOK(const PvpShopData&, "__PvpShopItem__CurData_Object__Delegate", this);
        return _data;
    }
    void OnClickBuy();

    PvpShop* Father = nullptr;
    engine::Ref<UILabel> ItemNameLab, PriceLab, LimitNum;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<engine::GameObject> GreyBg, State, BuyBtn;
    engine::Ref<UITexture> GoldTexture;
    engine::Ref<UISprite> GoldSprite;
    int32_t itemNum = 0;
    PvpShopData _data;
    bool _first = true;
};

class PvpShop : public PageBase, public PvpShopCalls {
public:
    static constexpr int32_t kRefreshSecond = 5;
    static constexpr int32_t kDaySeconds = 86400;

    void Awake() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow, int type) override;
    void FixedUpdate() override;

    void RefreshShopItem() override;
    void SetSelfGold(int selfGold) override;
    void RefreshItem(const PvpShopData& data) override;

    int32_t GetShopType() const {
        CORV_HOTFIX_HOOK(int32_t, "__PvpShop__GetShopType_Int32__Delegate", this);
        return _type;
    }
    int32_t GetSelfGold(int32_t type) const;
    const PvpShopList* GetShowItems(int32_t type) const;
    int32_t GetShowType(int32_t type) const;
    // The currency texture of the shown kind.
    const char* GoldTextureName() const;
    void SetSecondItemInfo(const PvpShopData& data);
    // Completes at once (the page has no resources of its own to wait for): marks the page loaded,
    // lowers the loading mark and runs act.
    static engine::Routine CheckResource(engine::Ref<PvpShop> page, std::function<void()> act);
    static int32_t GetItemSubType(int32_t tpid);

    // The stored record key of a kind ("PvpPrefs" or "2PvpPrefs" + the player id).
    static std::string PrefsKey(int32_t type);
    // Today's server date in the record's form ("2026_1_5").
    static std::string TodayText();
    // The next refresh moment in server seconds: today's 00:00:05, or tomorrow's once passed.
    static int32_t NextRefreshTime();
    // The paid refresh's cost for n refreshes done of a kind, from its common constants.
    static int32_t RefreshCost(int32_t type, int32_t n);
    // The price of the multi-player shop's next refresh.
    static int32_t GetPvpCost();
    // The daily check; true when it asked for the day's purchase counts.
    bool CheckRefresh();
    void ReadStored();
    void DrawType();
    void SetItems(const PvpShopList& items);
    void UpdateRefreshLabel();
    void OpenRefreshPanel();
    void OnSelectType();
    void OnClickSecondSelect();
    void OnClickSecondBuy();
    // The purchase confirmation; checkLimitOnOk makes OK send only while the row has purchases left.
    void BuyConfirm(const PvpShopData& data, const std::string& coinName, int32_t count, bool checkLimitOnOk = false);

    engine::Ref<UILabel> TitleLab, RefreshLabel, NextRefreshLab, OwnGoldLab;
    engine::Ref<engine::GameObject> RefreshBtn, ItemParent, CloseBtn;
    engine::Ref<UITexture> GoldTexture, Title;
    engine::Ref<UISprite> GoldSprite;
    engine::Ref<engine::GameObject> RefreshPanel, CloseSelectBtn, GreySelectBtn, SecondSelectBtn;
    engine::Ref<UILabel> SelectTip, SecondSelectLab;
    std::vector<engine::Ref<UIToggle>> SelectTypeTogs;
    std::vector<engine::Ref<UILabel>> SelectTypeTogsLab;
    std::vector<engine::Ref<UISprite>> SelectTypeSp;
    std::vector<engine::Ref<UITexture>> SelectTypeTexture;
    engine::Ref<engine::GameObject> BuyItemPanel, CloseBuyBtn, GreyeBuytBtn, SecondBuyBtn, SecondCancelBtn;
    engine::Ref<UILabel> BuyItemName, BuyItemTypeTips, BuyItemTips, PriceTip, BuyItemPrice, SecondBuyLab,
        SecondCancelLab;
    engine::Ref<GuiBagItem> BuyItem;
    engine::Ref<UITexture> PreceTexture;
    engine::Ref<PvpShopItem> ShopItemTemp;
    engine::Ref<UIScrollView> Svrollview;

    std::vector<engine::Ref<PvpShopItem>> _shopItems;
    engine::Ref<UIGrid> _itemGrid;
    PvpShopData _selectData;
    bool _useMoney = false;
    int32_t _shopType = 0, _shopType2 = 0;
    int32_t _type = 0;
    bool bServerRandomShop = true;
    float _t = 0;
};
