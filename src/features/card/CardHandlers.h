#pragma once
// Server-message handlers of the card collection: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/card.pb.h"

namespace NetSocket::Handler {

class STujianCardUpgradeHandler : public MessageHandlerOf<Com::Message::S_TUJIAN_CARD_UPGRADE> {
public:
    void action() override;
};

class STujianCardSuitHandler : public MessageHandlerOf<Com::Message::S_TUJIAN_CARD_SUIT> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> CardHandlerEntries();

}  // namespace NetSocket::Handler
