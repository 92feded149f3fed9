#pragma once
// Handlers of the scene messages the map subsystem applies itself.
#include "net/IMessageHandler.h"
#include "protocol/proto/scene.pb.h"

namespace NetSocket::Handler {

// Back from an instance: position reports are allowed again and the map is entered.
class SQuitMapHandler : public MessageHandlerOf<Com::Message::S_QUIT_MAP> { public: void action() override; };

// Answer to a transfer: asks for the surroundings again where the target was on this map.
class SMapTransferHandler : public MessageHandlerOf<Com::Message::S_MAP_TRANSFER> { public: void action() override; };

}  // namespace NetSocket::Handler
