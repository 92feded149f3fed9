#pragma once
// The server's common event: type 1 restarts the day's play-time count; type 3, the morning of a
// new game day, clears the role's daily counters, runs the guild data's daily reset of the
// features and asks again for the daily data, the shops' purchase log, the escort offers and the
// artifacts. It sits above the role so that it reaches those features directly.
#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"

namespace NetSocket::Handler {

class SCommonSynEventHandler : public MessageHandlerOf<Com::Message::S_COMMON_SYN_EVENT> {
public:
    void action() override;
    // The role's daily counters.
    void Clear();
};

}  // namespace NetSocket::Handler
