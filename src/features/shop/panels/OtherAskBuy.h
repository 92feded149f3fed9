#pragma once
// The market's buying-request list page (tab 3): other players' requests page by page (all, or
// one sub-category with the filters), sorted by unit or total price, sold to from the bag; in the
// second mode the player's own requests, which he can cancel. The category titles named "0"
// (all requests) and "99999" (my requests) carry no rows and switch the mode.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/shop/panels/AskBuy.h"
#include "features/shop/panels/MarketTitleBig.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/trade_market_records.pb.h"

struct T_base_item;
struct T_base_trade_market;
class GuiBagItem;
class NewPopList;
class Pad_Market;
class UIGrid;
class UIInput;
class UILabel;
class UIScrollView;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One request row.
class OtherAskBuySellItem : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::TradeMarketMsg& record, bool light, bool isMyAsk);
    void UpdateBg(bool light);

    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> Name, AskBuyName, Num, SingleCost, TotalCost;
    engine::Ref<GuiBagItem> BagItem;
    bool IsMyAsk = false;
    Com::Message::TradeMarketMsg Config;
};

class OtherAskBuy : public engine::Behaviour, public MarketTitleHost {
public:
    using TradeMarketMsg = Com::Message::TradeMarketMsg;
    using TradeList = std::vector<TradeMarketMsg>;
    static constexpr int32_t kAllMode = 0, kMyMode = 99999;

    void Awake() override;
    void OnEnable() override;

    void UpdateSmallTitle(const std::vector<const T_base_trade_market*>& rows, bool isreset) override;
    void ChooseSmallTitle(int32_t index) override;
    void SendTradeMarketList(int32_t page);
    void UpdateOtherAskBuySellItem(const TradeList& list);
    void UpdateMyAskBuy();
    void UpdateSearch(const TradeList& list);
    void OnClickOtherAskBuySellItem(OtherAskBuySellItem& row);
    void OnClickCancelAskBuyBtn();
    void OnClickSortSingle();
    void OnClickSortTotal();
    void UpdateItemBg();
    void OnClickSearch();
    void OpenSellBuyPanel();
    void OnClickBuySellItem();
    // The bag pick text for selling num of an item: "backpackid,count" pairs joined by ";".
    std::string GetBagItemValue(const T_base_item& item, int32_t num);
    // The main bag's item of that id (and type, any when 0) not yet picked with the lowest base score.
    BagItemPtr GetLowestScoreItem(int32_t itemid, int32_t type) const;
    void OnPopListChange();
    void OnDragItem();
    void OnPressedChild(bool pressed);
    std::pair<int32_t, int32_t> GetFilterLevel() const;
    int32_t GetFilterQuality() const;
    void UpdatePopList();

    engine::Ref<Pad_Market> Parent;
    engine::Ref<UIGrid> MarketTitleGrid, MarketTitleSmallGrid, OtherAskBuySellGrid, PopGrid;
    engine::Ref<engine::GameObject> tempMarketTitle, tempSamllTitle, tempOtherAskBuySellItem, NoItemTip, SearchTip,
        MyAskBuyRabbit, MyAskBuyNoneRabbit, SellBuyPanel, SellBuyMask;
    engine::Ref<engine::Transform> MyAskSelectBg, ContentScrollTrs;
    engine::Ref<UIScrollView> SmallGroupScrollView;
    engine::Ref<UIInput> SearchInput;
    engine::Ref<UILabel> SellBuySingle, SellBuyNum, SellBuyTotal, SellHave, PageUpLabel, PageDownLabel, MyAskBuyRabbitLab;
    std::vector<engine::Ref<NewPopList>> PopList;
    std::vector<engine::Ref<UILabel>> PopCurLab, OtherAskBuyTitle;

    bool _firstopen = true;
    std::vector<engine::Ref<MarketTitleBig>> MarketTitleList;
    std::vector<engine::Ref<engine::GameObject>> SmallTitleList;
    std::vector<engine::Ref<OtherAskBuySellItem>> OtherAskBuySellList;
    std::optional<TradeMarketMsg> CurSelectItem;
    bool SingleSwitch = false, TotalSwitch = false;
    std::vector<int32_t> _tempSubType;
    static inline const std::vector<int32_t> _needDiffQuality{6000};
    common::OrderedMap<int32_t, int32_t> _cacheitem;
    int32_t CurSmallToggleIndex = kAllMode;
    MarketFilters::LevelMap _levelFilter;
    MarketFilters::QualityMap _qualityFilter;

private:
    void ShowRows(const TradeList& list, bool own);
    void Sort(bool& ascending, int32_t (TradeMarketMsg::*price)() const);
    void Later(std::function<void()> act);
};
