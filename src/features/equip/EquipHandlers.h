#pragma once
// Server-message handlers of the equipment upgrades (the worn list and wearing are the bag's, the
// step-level update the role's): each parses its message on the receive thread; the feature data
// object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip.pb.h"

namespace NetSocket::Handler {

class SEquipmentDevelopHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_DEVELOP> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EquipHandlerEntries();

}  // namespace NetSocket::Handler
