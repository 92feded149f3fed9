#pragma once
// Handlers of the daily activity red points and tickets (the liveness items and the daily
// charge's claims belong to the activity home). Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/daily_activity.pb.h"

namespace NetSocket::Handler {

class SGetRedPointHandler : public MessageHandlerOf<Com::Message::S_GET_RED_POINT> {
public:
    void action() override;
    void UsersDot_Custom_active() const;
};
class SReceiveDailyTicketHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_DAILY_TICKET> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> DailyActivityHandlerEntries();

}  // namespace NetSocket::Handler
