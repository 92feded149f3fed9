/*
 * Declares one handler type per war band message and binds it, through the template argument of
 * MessageHandlerOf, to the protobuf type that its action() forwards. That argument is the only
 * link to the message here; the numeric id is given in the table behind WarBandHandlerEntries. A
 * new message therefore needs a class, its action() and a table entry.
 */
#pragma once
// Handlers of the war bands replies and pushes. Each parses its message;
// the PvP data object applies it on the main thread.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/war_band.pb.h"

namespace NetSocket::Handler {

class SCreateWarBandHandler : public MessageHandlerOf<Com::Message::S_CREATE_WAR_BAND> { public: void action() override; };
class SWarBandJoinHandler : public MessageHandlerOf<Com::Message::S_WAR_BAND_JOIN> { public: void action() override; };
class SGetAllWarBandListHandler : public MessageHandlerOf<Com::Message::S_GET_ALL_WAR_BAND_LIST> { public: void action() override; };
class SGetWarBandAppListHandler : public MessageHandlerOf<Com::Message::S_GET_WAR_BAND_APP_LIST> { public: void action() override; };
class SWarBandDealAppHandler : public MessageHandlerOf<Com::Message::S_WAR_BAND_DEAL_APP> { public: void action() override; };
class SWarBandQuitHandler : public MessageHandlerOf<Com::Message::S_WAR_BAND_QUIT> { public: void action() override; };
class SDeleteWarBandHandler : public MessageHandlerOf<Com::Message::S_DELETE_WAR_BAND> { public: void action() override; };
class SDeleteWarBandPlayerHandler : public MessageHandlerOf<Com::Message::S_DELETE_WAR_BAND_PLAYER> { public: void action() override; };
class SGetWarBandHandler : public MessageHandlerOf<Com::Message::S_GET_WAR_BAND> { public: void action() override; };
class SWarBandAutoAgreeHandler : public MessageHandlerOf<Com::Message::S_WAR_BAND_AUTO_AGREE> { public: void action() override; };
// The message name ends in _LIST, which the class name drops, so a search for one does not lead to
// the other.
class SClearApplyWarBandHandler : public MessageHandlerOf<Com::Message::S_CLEAR_APPLY_WAR_BAND_LIST> { public: void action() override; };
// Bound to S_UPDATE_WAR_BAND_INFO: the class says Change where the message says Update, so the
// template argument, not the class name, tells which message arrives.
class SChangeWarBandInfoHandler : public MessageHandlerOf<Com::Message::S_UPDATE_WAR_BAND_INFO> { public: void action() override; };
class SSomeBodyInviteJoinWarBandHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_INVITE_JOIN_WAR_BAND> { public: void action() override; };
class SSomeBodyApplyJoinWarBandHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_APPLY_JOIN_WAR_BAND> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> WarBandHandlerEntries();

}  // namespace NetSocket::Handler
