#pragma once
// The market panel's row templates: a listing of the Buy tab, an item of the per-item overview,
// an own listing of the booth, another seller's price in the sell dialog, a log entry.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/trade_market_records.pb.h"

class GuiBagItem;
class Pad_Market;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

namespace market {
// The unit price of a total for a count: "<" and the next whole number when it does not divide.
// A count below 1 shows the total itself (logged): there is no unit to divide by.
std::string UnitPriceText(int32_t total, int32_t count);
// The light and dark backgrounds of the wide and the thin rows.
inline constexpr const char* kWideLight = "底条浅（宽）";
inline constexpr const char* kWideDark = "底条深（宽）";
}  // namespace market

class SmallGroupSellItem : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::TradeMarketMsg& listing, bool light);
    void UpdateBg(bool light);

    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> Name, Level, Quality, SingleCost, TotalCost, FightValue;
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<engine::GameObject> Lock;
    Com::Message::TradeMarketMsg Config;
};

class BigGroupSellItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(int32_t itemId, int32_t num);
    void OnClickFunBtn();
    // Selection-like pass: each position takes the cheapest later entry (equal prices stay).
    static std::vector<Com::Message::TradeMarketMsg>& SortListByPrice(std::vector<Com::Message::TradeMarketMsg>& list);

    engine::Ref<UILabel> Name, Num, NumLab;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<Pad_Market> Parent;
    int32_t ItemID = 0, ItemNum = 0;
};

class tempSoldItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const Com::Message::TradeMarketMsg& listing);
    void OnClickReSell();
    void OnClickThis();
    void OnClickAskSell();

    engine::Ref<Pad_Market> Parent;
    engine::Ref<UISprite> Type;
    engine::Ref<UILabel> TypeValue, Name, Num, SingleCost, TotalCost, SingleCostLab, TotalCostLab, ReSellLab;
    engine::Ref<GuiBagItem> Bagitem;
    engine::Ref<engine::GameObject> ExTip, AskSellBtn, Lock;
    Com::Message::TradeMarketMsg Config;
};

class tempOtherSoldItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const Com::Message::TradeMarketMsg& listing);

    engine::Ref<GuiBagItem> Bagitem;
    engine::Ref<UILabel> Name, CostValue, SingleCost;
    Com::Message::TradeMarketMsg Config;  // the listing shown, for the quick buy
};

class tempMarketLog : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::TradeMarketLogMsg& entry, bool light);

    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> Time, Type, Item, SingleCost, TotalCost;
    int64_t CreateTime = 0;
};
