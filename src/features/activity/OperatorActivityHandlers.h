#pragma once
// Handlers of the operator activity list and flash sales replies and pushes. Each parses its message;
// the activity data object applies it (the sub-app list's action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/operator_activity.pb.h"

namespace NetSocket::Handler {

class SBackStageAppHandler : public MessageHandlerOf<Com::Message::S_GET_APP_TIMES> { public: void action() override; };
class SBackStageSubAppHandler : public MessageHandlerOf<Com::Message::S_GET_APP_SUB_TIMES> { public: void action() override; };
class SGetBuyItemInfoHandler : public MessageHandlerOf<Com::Message::S_GET_BUY_ITEM_INFO> { public: void action() override; };
class SBuyItemAwdHandler : public MessageHandlerOf<Com::Message::S_BUY_ITEM_AWD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> OperatorActivityHandlerEntries();

}  // namespace NetSocket::Handler
