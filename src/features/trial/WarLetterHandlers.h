#pragma once
// The server's report on one war-letter challenge: parsed on the receive thread, applied to the
// war-letter data on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/achievement.pb.h"

namespace NetSocket::Handler {

class SGerWarLetterHandler : public MessageHandlerOf<Com::Message::S_GET_CHALLENGE_AWD> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> WarLetterHandlerEntries();

}  // namespace NetSocket::Handler
