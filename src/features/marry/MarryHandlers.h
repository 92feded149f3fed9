/*
 * Declares one handler class per marriage message and gives access to the table that lists them.
 * Each class adds nothing to its base but action(), so the template argument is what sets the type
 * of the _msg that action() reads. Adding a message takes a class here, an action() body and a
 * kEntries row in MarryHandlers.cpp.
 */
#pragma once
// Handlers of the marriage replies and pushes. Each parses its message and hands it to one update
// operation of the marriage data object.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/marry.pb.h"

namespace NetSocket::Handler {

class SGetMarryInfoHandler : public MessageHandlerOf<Com::Message::S_MARRY_GET_INFO> { public: void action() override; };
class SMarryRequestHandler : public MessageHandlerOf<Com::Message::S_MARRY_REQUEST> { public: void action() override; };
class SMarryDivorcerRequestHandler : public MessageHandlerOf<Com::Message::S_MARRY_DIVORCER_REQUEST> { public: void action() override; };
class SMarryHandleRequestHandler : public MessageHandlerOf<Com::Message::S_MARRY_HANDLE_REQUEST> { public: void action() override; };
class SMarryDivorcerHandler : public MessageHandlerOf<Com::Message::S_MARRY_DIVORCER_HANDLE> { public: void action() override; };
class SGetMarryScheduleHandler : public MessageHandlerOf<Com::Message::S_GET_MARRY_SCHEDULE> { public: void action() override; };
class SDoMarryScheduleHandler : public MessageHandlerOf<Com::Message::S_DO_MARRY_SCHEDULE> { public: void action() override; };
class SMarrySweetHandler : public MessageHandlerOf<Com::Message::S_MARRY_SWEET> { public: void action() override; };
class SMarryUpHandler : public MessageHandlerOf<Com::Message::S_MARRY_UP> { public: void action() override; };
class SMarryChariHandler : public MessageHandlerOf<Com::Message::S_MARRY_CHAIR> { public: void action() override; };
class SBuyMarryBoxHandler : public MessageHandlerOf<Com::Message::S_BUY_MARRY_BOX> { public: void action() override; };
class SGetMarryBoxHandler : public MessageHandlerOf<Com::Message::S_GET_MARRY_BOX> { public: void action() override; };
// The message carries a flag, which MarryData::DoMarrySweetMsg switches on to add or remove the
// player's own chair.
class SDoMarrySweetHandler : public MessageHandlerOf<Com::Message::S_DO_MARRY_SWEET> { public: void action() override; };
// The message carries a chair text and fighter ids; a chair is added only with exactly two ids,
// while a removal needs none.
class SSynMarrySweetHandler : public MessageHandlerOf<Com::Message::S_SYN_MARRY_SWEET> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> MarryHandlerEntries();

}  // namespace NetSocket::Handler
