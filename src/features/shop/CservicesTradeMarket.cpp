/*
 * Builds the trade market's requests: each sender with a body fills one message from its arguments
 * and hands it to the network client, without keeping state or waiting for an answer. Most open
 * with a hook through which scripts can replace them; listing and selling have none. The notice is
 * the reverse case, a hook with no body behind it.
 */
#include "features/shop/CservicesTradeMarket.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/trade_market.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// The request carries no fields: neither a price nor a grid count is sent from here.
void CservicesTradeMarket::SendBuyMarketGrid() {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendBuyMarketGrid_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_MARKET_BUYGRID());
}

void CservicesTradeMarket::SendSearchItem(int itemID, int usetype, int type) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendSearchItem_Int32_Int32_Int32_Void__Delegate", nullptr, itemID, usetype, type);
    Com::Message::C_TRADE_MARKET_SEARCH msg;
    msg.set_itemid(itemID);
    msg.set_usetype(usetype);
    msg.set_type(type);
    Send(msg);
}

// num comes before price in the parameters, while the message is filled price first. Both are int,
// so the compiler does not notice swapped arguments.
void CservicesTradeMarket::SendTradeMarketAsBuyer(int itemID, int num, int price) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketAsBuyer_Int32_Int32_Int32_Void__Delegate", nullptr, itemID, num, price);
    Com::Message::C_TRADE_MARKET_AS_BUYER msg;
    msg.set_itemid(itemID);
    msg.set_price(price);
    msg.set_num(num);
    Send(msg);
}

// bagid is a string and goes into the field playerbackpacklist, unlike the sale request, which
// names its backpack item by one int.
void CservicesTradeMarket::SendTradeMarketAsBuyerDeal(int tradeid, const std::string& bagid) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketAsBuyerDeal_Int32_String_Void__Delegate", nullptr, tradeid, bagid);
    Com::Message::C_TRADE_MARKET_AS_BUYER_DEAL msg;
    msg.set_tradeid(tradeid);
    msg.set_playerbackpacklist(bagid);
    Send(msg);
}

void CservicesTradeMarket::SendTradeMarketBuy(int tradeID) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketBuy_Int32_Void__Delegate", nullptr, tradeID);
    Com::Message::C_TRADE_MARKET_BUY msg;
    msg.set_tradeid(tradeID);
    Send(msg);
}

// Besides the trade id the request needs a type, so the id alone does not describe what is taken
// back.
void CservicesTradeMarket::SendTradeMarketGetBack(int tradeId, int type) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketGetBack_Int32_Int32_Void__Delegate", nullptr, tradeId, type);
    Com::Message::C_TRADE_MARKET_GET_BACK msg;
    msg.set_tradeid(tradeId);
    msg.set_type(type);
    Send(msg);
}

// Ten of the eleven parameters are int and the fields are set in another order, so check a call
// against the parameter names, not against the lines below. code ends up in havepw here, whereas
// the sale request puts its code into password. level is text and is passed on unparsed.
void CservicesTradeMarket::SendTradeMarketList(int baseTradeID, int page, const std::string& level, int quality, int code, int isFilter, int type, int camp, int career, int gender, int subtype) {
    // No patch slot, as the purchase and the sale requests.
    Com::Message::C_TRADE_MARKET_LIST msg;
    msg.set_basetradeid(baseTradeID);
    msg.set_level(level);
    msg.set_quality(quality);
    msg.set_camp(camp);
    msg.set_isfilter(isFilter);
    msg.set_career(career);
    msg.set_gender(gender);
    msg.set_subtype(subtype);
    msg.set_page(page);
    msg.set_havepw(code);
    msg.set_type(type);
    Send(msg);
}

void CservicesTradeMarket::SendTradeMarketOpen(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketOpen_String_Void__Delegate", nullptr, name);
    Com::Message::C_TRADE_MARKET_OPEN msg;
    msg.set_name(name);
    Send(msg);
}

// Names no trade: the message is empty, so the amount is not chosen by the client.
void CservicesTradeMarket::SendTradeMarketReceiveDiamond() {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketReceiveDiamond_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_MARKET_RECEIVE_DIAMOND());
}

void CservicesTradeMarket::SendTradeMarketPlayerList() {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketPlayerList_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_MARKET_PLAYER_LIST());
}

void CservicesTradeMarket::SendTradeMarketLog() {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketLog_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_MARKET_LOG());
}

// The item is given by its backpack id, with num as the quantity. diamond, num, playerBackpackID,
// code and rewardType are all int, so their order at the call matters.
void CservicesTradeMarket::SendTradeMarketSell(int diamond, int num, int playerBackpackID, int code, int rewardType) {
    // No patch slot, as the purchase and the list requests.
    Com::Message::C_TRADE_MARKET_SELL msg;
    msg.set_diamond(diamond);
    msg.set_rewardtype(rewardType);
    msg.set_playerbackpackid(playerBackpackID);
    msg.set_num(num);
    msg.set_password(code);
    Send(msg);
}

// Only the old trade's id goes out; price, quantity and password cannot be changed through this
// request.
void CservicesTradeMarket::SendTradeMarketSellAgain(int tradeID) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketSellAgain_Int32_Void__Delegate", nullptr, tradeID);
    Com::Message::C_TRADE_MARKET_SELL_AGAIN msg;
    msg.set_tradeid(tradeID);
    Send(msg);
}

// With no script replacement installed the call does nothing. The hook line is therefore the whole
// function, and its argument list is what the script receives.
void CservicesTradeMarket::SendTradeMarketNotice(const BagItemPtr& item, int32_t num, int32_t price, int32_t tradeID) {
    CORV_HOTFIX_HOOK(void, "__CservicesTradeMarket__SendTradeMarketNotice_BagItem_Int32_Int32_Int32_Void__Delegate", nullptr, item, num, price, tradeID);
    // Only the script layer gives this request a body.
}
