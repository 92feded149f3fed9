#pragma once
// Handlers of the face-to-face trade replies and pushes. Each parses its message and hands it to
// the tip manager's trade window (ToolDealPanel).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/trade.pb.h"

namespace NetSocket::Handler {

class STradeRequestHandler : public MessageHandlerOf<Com::Message::S_TRADE_REQUEST> { public: void action() override; };
class STradeCreateHandler : public MessageHandlerOf<Com::Message::S_TRADE_CREATE> { public: void action() override; };
class STradePutMoneyHandler : public MessageHandlerOf<Com::Message::S_TRADE_PUT_MONEY> { public: void action() override; };
class STradePutItemHandler : public MessageHandlerOf<Com::Message::S_TRADE_PUT_ITEM> { public: void action() override; };
class STradeSynStateHandler : public MessageHandlerOf<Com::Message::S_TRADE_SYN_STATE> { public: void action() override; };
class STradeItemLogHandler : public MessageHandlerOf<Com::Message::S_TRADE_ITEM_LOG> { public: void action() override; };
class STradeSynItemInfoHandler : public MessageHandlerOf<Com::Message::S_TRADE_SYN_ITEM_INFO> { public: void action() override; };
class STradeFinishHandler : public MessageHandlerOf<Com::Message::S_TRADE_FINISH> { public: void action() override; };
class STradeGetMoneyHandler : public MessageHandlerOf<Com::Message::S_TRADE_GET_MONEY> { public: void action() override; };
class STradeGetItemHandler : public MessageHandlerOf<Com::Message::S_TRADE_GET_ITEM> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> TradeHandlerEntries();

}  // namespace NetSocket::Handler
