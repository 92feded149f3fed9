#pragma once
// Server-message handlers of the challenge tower: each parses its message on the receive thread and
// applies it on the main thread (the replies that write the tower's record are the instance
// feature's).
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/challenge_tower.pb.h"

namespace NetSocket::Handler {

class SEnterJctHandler : public MessageHandlerOf<Com::Message::S_ENTER_JCT> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> ChallengeTowerHandlerEntries();

}  // namespace NetSocket::Handler
