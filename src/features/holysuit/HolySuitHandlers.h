#pragma once
// Server-message handlers of the holy-suit home: each parses its message on the receive thread;
// the holy-suit data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip_signet.pb.h"

namespace NetSocket::Handler {

class SFuYinDescomposeHandler : public MessageHandlerOf<Com::Message::S_FUYIN_DESCOMPOSE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> HolySuitHandlerEntries();

}  // namespace NetSocket::Handler
