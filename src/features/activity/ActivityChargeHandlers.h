#pragma once
// Handlers of the liveness box items and of the daily-charge claims: each parses its message and
// hands it to the liveness or the daily-charge data object.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/daily_activity.pb.h"

namespace NetSocket::Handler {

class SActiveItemInfoHandler : public MessageHandlerOf<Com::Message::S_GET_ACTIVE_ITEM_INFO> { public: void action() override; };
class SReceiveDayPayRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_DAY_PAY_REWARD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> ActivityChargeHandlerEntries();

}  // namespace NetSocket::Handler
