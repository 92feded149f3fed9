#pragma once
// Handlers of the lotteries and richest-player rankings replies and pushes. Each parses its message;
// the feature's data object applies it (the operator lottery's and the richest rankings' the
// activity data object).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/shop.pb.h"

namespace NetSocket::Handler {

class SGetDrawInfoHandler : public MessageHandlerOf<Com::Message::S_GET_APP_LUCK_DRAW_INFO> { public: void action() override; };
class SGetDrawHandler : public MessageHandlerOf<Com::Message::S_DO_LUCK_DRAW> { public: void action() override; };
class SGetRichmanInfoHandler : public MessageHandlerOf<Com::Message::S_GET_APP_RICHEST_WORLD_INFO> { public: void action() override; };
class SGetServerLuckDrawInfoHandler : public MessageHandlerOf<Com::Message::S_GET_SERVER_LUCK_DRAW_INFO> { public: void action() override; };
class SDoServerLuckDrawHandler : public MessageHandlerOf<Com::Message::S_DO_SERVER_LUCK_DRAW> { public: void action() override; };
// The lucky bag's draw and purchase replies (shop messages; the lucky-bag data is the lottery's).
class SGetXYLBDiscountHandler : public MessageHandlerOf<Com::Message::S_GET_XYLB_DISCOUNT> { public: void action() override; };
class SBuyXylbHandler : public MessageHandlerOf<Com::Message::S_BUY_XYLB> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> LotteryHandlerEntries();

}  // namespace NetSocket::Handler
