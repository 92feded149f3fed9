#pragma once
// Handlers of the daily activity items, red points and rebates replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/daily_activity.pb.h"

namespace NetSocket::Handler {

class SActiveItemInfoHandler : public MessageHandlerOf<Com::Message::S_GET_ACTIVE_ITEM_INFO> { public: void action() override; };
class SGetRedPointHandler : public MessageHandlerOf<Com::Message::S_GET_RED_POINT> { public: void action() override; };
class SReceiveDailyTicketHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_DAILY_TICKET> { public: void action() override; };
class SReceiveDayPayRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_DAY_PAY_REWARD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> DailyActivityHandlerEntries();

}  // namespace NetSocket::Handler
