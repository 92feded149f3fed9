#pragma once
// Server-message handlers of wings: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/wing.pb.h"

namespace NetSocket::Handler {

class SWingUplevelHandler : public MessageHandlerOf<Com::Message::S_WING_UPLEVEL> {
public:
    void action() override;
};

class SWingBallUpgradeHandler : public MessageHandlerOf<Com::Message::S_WING_BOLL_UPGRADE> {
public:
    void action() override;
};

class SWingBallBlessHandler : public MessageHandlerOf<Com::Message::S_WING_BOLL_BLESS> {
public:
    void action() override;
};

class SWingWearHandler : public MessageHandlerOf<Com::Message::S_WING_WEAR> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> WingHandlerEntries();

}  // namespace NetSocket::Handler
