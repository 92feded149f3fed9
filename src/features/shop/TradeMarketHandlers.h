#pragma once
// Handlers of the trade market replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/trade_market.pb.h"

namespace NetSocket::Handler {

class STradeMarketListHandle : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_LIST> { public: void action() override; };
class STradeMarketPlayerListHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_PLAYER_LIST> { public: void action() override; };
class STradeMarketSellHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_SELL> { public: void action() override; };
class STradeMarketGetBackHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_GET_BACK> { public: void action() override; };
class STradeMarketBuyHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_BUY> { public: void action() override; };
class SSynTradeMarketDiamondHandler : public MessageHandlerOf<Com::Message::S_SYN_TRADE_MARKET_DIAMOND> { public: void action() override; };
class SSynTradeMarketUpdateHandler : public MessageHandlerOf<Com::Message::S_SYN_TRADE_MARKET_UPDATE> { public: void action() override; };
class STradeMarketLogHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_LOG> { public: void action() override; };
class STradeMarketNoticeHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_NOTICE> { public: void action() override; };
class STradeMarketOpenHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_OPEN> { public: void action() override; };
class STradeMarketBuyMarketGridHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_BUYGRID> { public: void action() override; };
class STradeMarketSearchHandler : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_SEARCH> { public: void action() override; };
class STradeMarketAsBuyerDealHandle : public MessageHandlerOf<Com::Message::S_TRADE_MARKET_AS_BUYER_DEAL> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> TradeMarketHandlerEntries();

}  // namespace NetSocket::Handler
