/*
 * Binds each hunt or roll message type to a handler class of its own. The template argument of
 * MessageHandlerOf selects the protobuf type, and the class adds nothing but its action()
 * override. The classes stay distinct types so that the table in the source file can name a
 * separate MakeHandler instance for each.
 */
#pragma once
// Handlers of the hunts and rolls replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace NetSocket::Handler {

// The template argument, not the class name, decides which message is handled; check it first when
// adding or copying a line.
class SJhqyInfoHandler : public MessageHandlerOf<Com::Message::S_JHQY_INFO> { public: void action() override; };
class SJhqyRollHandler : public MessageHandlerOf<Com::Message::S_JHQY_ROLL> { public: void action() override; };
class SJhqyBuyUseTimesHandler : public MessageHandlerOf<Com::Message::S_JHQY_BUY_USE_TIMES> { public: void action() override; };
class SJhqyBuyCdTimeHandler : public MessageHandlerOf<Com::Message::S_JHQY_BUY_CD_TIME> { public: void action() override; };
class SJhqyResetHandler : public MessageHandlerOf<Com::Message::S_JHQY_RESET> { public: void action() override; };
class SShowXingHaiHuntInfoHandler : public MessageHandlerOf<Com::Message::S_SHOW_XINGHAI_HUNT_INFO> { public: void action() override; };
class SStartXingHaiHuntHandler : public MessageHandlerOf<Com::Message::S_START_XINGHAI_HUNT> { public: void action() override; };
// The ruins classes, from here to the reset of the time, take messages named XINGXING, so a search
// for the class name does not find the protocol type.
class SStarRuinsInfoHandler : public MessageHandlerOf<Com::Message::S_SHOW_XINGXING_INFO> { public: void action() override; };
class SStartRuinsHandler : public MessageHandlerOf<Com::Message::S_START_XINGXING> { public: void action() override; };
// The message name says NUM where the class says Times; both belong to the same handler.
class SStartRuinsBuyTimesHandler : public MessageHandlerOf<Com::Message::S_BUY_XINGXING_NUM> { public: void action() override; };
class SStartRuinsResetTimeHandler : public MessageHandlerOf<Com::Message::S_RESET_XINGXING_TIME> { public: void action() override; };
class SStartXunBaoHandler : public MessageHandlerOf<Com::Message::S_START_XUNBAO> { public: void action() override; };
class SExchangePointHandler : public MessageHandlerOf<Com::Message::S_EXCHANGE_POINT> { public: void action() override; };
class SGetXunBaoRewardHandler : public MessageHandlerOf<Com::Message::S_GET_XUNBAO_REWARD> { public: void action() override; };
class SSynJifenHandler : public MessageHandlerOf<Com::Message::S_SYN_JIFEN> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> HuntRollHandlerEntries();

}  // namespace NetSocket::Handler
