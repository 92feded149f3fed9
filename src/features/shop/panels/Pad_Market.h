#pragma once
// The player trade market (template "Pad_Market"): tabs Buy (other players' listings by
// category, filters, search, sorting, paging and the purchase), Sell (the booth: own listings,
// the bag items that can be listed, the sell dialog, adverts in chat, the profit) and Log; tabs 3
// and 4 hold the buying-request pages. It draws from the market half of the shop data object.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "features/shop/panels/MarketTitleBig.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/trade_market_records.pb.h"
#include "ui/PadBase.h"

struct T_base_item;
struct T_base_trade_market;
class AskBuy;
class BigGroupSellItem;
class GuiBagItem;
class NewPopList;
class OtherAskBuy;
class SmallGroupSellItem;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UIWidget;
class UISprite;
class tempMarketLog;
class tempOtherSoldItem;
class UIToolMarketBuy;
class tempSoldItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class MarketTog : int32_t { Buy = 0, Sell = 1, Log = 2, OtherAskBuy = 3, AskBuy = 4 };

class Pad_Market : public PadBase, public MarketTitleHost {
public:
    using TradeMarketMsg = Com::Message::TradeMarketMsg;
    using TradeList = std::vector<TradeMarketMsg>;
    using TitleRows = std::vector<const T_base_trade_market*>;

    // A sub-category row (made from tempSamllTitle).
    struct MarketTitleSamll {
        explicit MarketTitleSamll(engine::Ref<engine::GameObject> go);
        void SetInfo(const T_base_trade_market& row);
        engine::Ref<UILabel> Name, Num;
        engine::Ref<UISprite> Icon;
        engine::Ref<class UIToggle> Tog;
        engine::Ref<engine::GameObject> go;
    };
    // An entry of the search suggestion list (made from tempSearchHover).
    struct TempSearchHover {
        TempSearchHover(engine::Ref<engine::GameObject> go, Pad_Market* parent);
        void OnClickThis();
        engine::Ref<engine::GameObject> Go;
        int32_t ItemID = 0;
        engine::Ref<GuiBagItem> Item;
        engine::Ref<UILabel> Name;
        Pad_Market* Parent = nullptr;
    };

    static constexpr float kPageUpY = -40, kPageDownY = 1520;
    static constexpr int kTabGroup = 26;

    void Awake() override;
    void OnEnable() override;
    // Each frame while shown: nothing of its own, a downloaded fix may give it work.
    void Update() override;
    void InitLanguage() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnClickClose() {
        CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickClose_Void__Delegate", this);
        ShowPad(false);
    }

    // --- frame, tabs and titles ---
    void OnChangeMarketToggle();
    void InitMarketTitle();
    void UpdateSmallTitle(const TitleRows& rows, bool isreset) override;
    void ChooseSmallTitle(int32_t index) override;
    MarketTitleHost* TitleHostOfTab();
    std::vector<MarketTitleHost*> TitleHosts();

    // --- Buy tab ---
    void SendTradeMarketList(int32_t page);
    void OnCLickRefresh();
    void InitPopList();
    void OnPopListChange();
    std::pair<int32_t, int32_t> GetFilterLevel() const;
    int32_t GetFilterQuality() const;
    int32_t GetFilterPassword() const;
    void UpdateSmallSellItem(const TradeList& list);
    void UpdateSellItem(const std::vector<std::pair<int32_t, int32_t>>& items);
    void UpdateBigSellItem(const std::vector<std::pair<int32_t, int32_t>>& items);
    void UpdateSearch(const TradeList& list);
    void OnClickReturnUpstate();
    void OnDragItem();
    void RefreshMarketTitle();
    void OnPressedChild(bool pressed);
    void HidePageLabel();
    void OnClickSortSingle();
    void OnClickSortTotal();
    void UpdateItemBg();
    // The listing grid's comparisons: by unit price, by total price, each in its flag's direction.
    int SortSingle(engine::Transform* a, engine::Transform* b) const;
    int SortTotal(engine::Transform* a, engine::Transform* b) const;
    void OnClickSearch();
    void OpenSearchHover(const std::vector<const T_base_item*>& items);
    void OnClickClearSearch();
    void LinkSearchItem(int32_t itemId);
    void OnClickSmallSellItem(SmallGroupSellItem& row);
    void OpenBuyPasswordPanel();
    void OnChangeBuyPasswordInput(const std::string& key);
    void OnClickConfirmBuyPassword();
    void OpenSellBuyPanel();
    void OnClickBuySellItem();

    // --- Sell tab ---
    void UpdateSoldItem();
    void UpdateCanSoldItem();
    std::vector<BagItemPtr> FilterCanSoldItem() const;
    void UpdateProfit(int32_t p);
    void UpdateRed();
    void UpdateSellTips();
    void UpdateItemDetail(const TradeList& list);
    // A price-reference row opens the single-listing buy confirmation.
    void OnClickOtherSoldItem(const TradeMarketMsg& listing);
    void InitPassword();
    void InitBuyPassword();
    void BindStepButtons();
    void OnItemClicked(GuiBagItem& cell);
    void UpdateItemDetailPanel(const BagItemPtr& item);
    void OnChangeInput();
    void OnChangeInput2();
    void OnClickMinus(engine::Ref<UILabel> label);
    void OnClickAdd(engine::Ref<UILabel> label);
    void OnChangeSoldPasswordInput(const std::string& key);
    void OnClickItemDetailConfirmBtn();
    void SelectSoldItem(tempSoldItem& row);
    void CloseSelectPanel();
    void OnClickReSell();
    void OnClickDropItem();
    void OnClickAskSell(const TradeMarketMsg& listing);
    void OnClickGainProfit();

    // --- Log tab ---
    void UpdateMarketLog(const std::vector<Com::Message::TradeMarketLogMsg>& list);

    // Whole-diamond reading of a label; 0 when it holds no number.
    static int32_t LabelInt(const engine::Ref<UILabel>& label);
    // The default asking price of an item: the middle of its range, at least its minimum.
    static int32_t DefaultPrice(const T_base_item& item);
    // The password text read as a number; 0 (none) when empty, the hint or no number.
    static int32_t PasswordOf(const std::string& text, const std::string& hint);

    // --- state ---
    bool _firstopen = true;
    std::optional<TradeMarketMsg> CurSelectItem, CurSelectSoldItem;
    engine::Ref<GuiBagItem> CurSelectBagItem;
    BagItemPtr _sellItem;  // the bag item the sell dialog is open for
    bool SingleSwitch = false, TotalSwitch = false;
    std::vector<int32_t> _tempSubType;
    int32_t CurSmallToggleIndex = 0;
    int32_t ItemDetailMaxNum = 99;
    int32_t _defaultPrice = 0;
    std::map<std::string, std::pair<int32_t, int32_t>> _levelFilter;
    std::map<std::string, int32_t> _qualityFilter;
    static inline const std::vector<int32_t> YuGanList{300001, 300002, 300003};

    // --- widgets (the template) ---
    engine::Ref<UIWidget> Mask;
    engine::Ref<UIGrid> MarketTitleGrid, MarketTitleSmallGrid;
    engine::Ref<engine::GameObject> tempMarketTitle, tempSamllTitle, LeftRabbit;
    engine::Ref<UILabel> LeftRabbitLab;
    engine::Ref<engine::GameObject> NoItemTip, SearchTip, BigGroup, SmallGroup, tempBigSellItem, tempSmallSellItem;
    engine::Ref<UIGrid> BigSellGrid, SmallSellGrid;
    engine::Ref<UIScrollView> BigGroupScrollView, SmallGroupScrollView;
    engine::Ref<engine::Transform> ContentScrollTrs;
    engine::Ref<UILabel> PageUpLabel, PageDownLabel;
    engine::Ref<UIInput> SearchInput;
    engine::Ref<engine::GameObject> SearchBtn, SearchClearBtn, SearchHover, SearchHoverMask, tempSearchHover;
    engine::Ref<UIGrid> SearchHoverGrid;
    engine::Ref<UIScrollView> SearchHoverSv;
    std::vector<engine::Ref<NewPopList>> PopList;
    std::vector<engine::Ref<UILabel>> PopCurLab;
    engine::Ref<engine::GameObject> SellBuyPanel, SellBuyMask;
    engine::Ref<UILabel> SellBuySingle, SellBuyNum, SellBuyTotal;
    engine::Ref<engine::GameObject> BuyPasswordPanel, BuyPasswordMask, BuyPasswordUnit;
    engine::Ref<UILabel> BuyPasswordInput;
    // booth
    engine::Ref<UILabel> MyBoothValue, MyProfitValue;
    engine::Ref<engine::GameObject> ReceiveBtn, ReceiveBtnRed, tempsoldItem, SoldSelectBg, SoldSelectPanel, SoldSelectMask,
        RabbitTip, tempBagitem;
    engine::Ref<UIGrid> SoldGrid, ItemGrid;
    // sell dialog
    engine::Ref<engine::GameObject> ItemDetailMask, ItemDetailPanel, tempotherSoldItem, PasswordObj, PasswordPanel,
        PasswordUnit, ItemDetailNoneTips;
    engine::Ref<UIGrid> ItemDetailGrid;
    engine::Ref<UILabel> ItemDetailSingleInput, ItemDetailNumInput, ItemDetailTotalCost, ItemDetailName, ItemDetailDes,
        PasswordInput;
    engine::Ref<GuiBagItem> ItemDetailBagItem;
    // The minus and plus buttons of the count and price inputs; each steps its own input.
    engine::Ref<class UIButton> ItemDetailNumMinus, ItemDetailNumAdd, ItemDetailSingleMinus, ItemDetailSingleAdd;
    engine::Ref<UIToolMarketBuy> MarketBuy;
    // log
    engine::Ref<engine::GameObject> tempLogItem, LogRabbit;
    engine::Ref<UIGrid> LogGrid;
    // captions
    std::vector<engine::Ref<UILabel>> MarketTogLab, MarketLogTitle, SellPasswordLab, SoldPasswordLab;
    // child pages
    engine::Ref<::AskBuy> AskBuy;
    engine::Ref<::OtherAskBuy> OtherAskBuy;

    // --- row pools ---
    std::vector<engine::Ref<MarketTitleBig>> MarketTitleList;
    std::vector<MarketTitleSamll> SmallTitleList;
    std::vector<engine::Ref<BigGroupSellItem>> BigSellList;
    std::vector<engine::Ref<SmallGroupSellItem>> SmallSellList;
    std::vector<TempSearchHover> _searchHoverList;
    std::vector<engine::Ref<tempSoldItem>> SoldItemlIst;
    std::vector<engine::Ref<GuiBagItem>> CanSoldItemList;
    std::vector<engine::Ref<tempOtherSoldItem>> OtherSoldItemList;
    std::vector<engine::Ref<tempMarketLog>> MarketLogList;

private:
    void SortListings(bool& ascending, int (Pad_Market::*compare)(engine::Transform*, engine::Transform*) const);
    void ShowTab(int32_t tab);
    void ToBuyTab();
    void ToSellTab();
};
