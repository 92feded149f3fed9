#pragma once
// Requests of the trade market: listings, purchases, buying requests, the log and the profit.
#include <cstdint>
#include <span>
#include <string>

#include "items/BagItemPtr.h"

class CservicesTradeMarket {
public:
    static void SendBuyMarketGrid();
    static void SendSearchItem(int itemID, int usetype, int type);
    static void SendTradeMarketAsBuyer(int itemID, int num, int price);
    static void SendTradeMarketAsBuyerDeal(int tradeid, const std::string& bagid);
    static void SendTradeMarketBuy(int tradeID);
    static void SendTradeMarketGetBack(int tradeId, int type);
    static void SendTradeMarketList(int baseTradeID, int page, const std::string& level, int quality, int code, int isFilter, int type, int camp, int career, int gender, int subtype);
    static void SendTradeMarketOpen(const std::string& name);
    static void SendTradeMarketReceiveDiamond();
    static void SendTradeMarketPlayerList();
    static void SendTradeMarketLog();
    static void SendTradeMarketSell(int diamond, int num, int playerBackpackID, int code, int rewardType);
    static void SendTradeMarketSellAgain(int tradeID);
    // Given the backpack item itself: the scripts that give this request its body read the item.
    static void SendTradeMarketNotice(const BagItemPtr& item, int32_t num, int32_t price, int32_t tradeID);
};
