#pragma once
// Server-message handlers of composing and decomposing: each parses its message on the receive
// thread; on the main thread it sets the role's compose values or the data object and tells the
// compose panel.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip_strengthen.pb.h"

namespace NetSocket::Handler {

class SBlackSmithComposeHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_COMPOSE> {
public:
    void action() override;
    // Whether a compose id belongs to the fishing game; only the script layer knows them.
    bool isFish(int32_t composeId);
};

class SRefreshComposeLevelHandler : public MessageHandlerOf<Com::Message::S_SYN_COMPOSE_LEVEL> {
public:
    void action() override;
};

class SDeComposeHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_DECOMPOSE> {
public:
    void action() override;
};

class SBuyEnergyHandler : public MessageHandlerOf<Com::Message::S_BUY_COMPOSE_ENERGY> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> ComposeHandlerEntries();

}  // namespace NetSocket::Handler
