#pragma once
// Handlers of the VIP replies and pushes (the cards', the first-VIP gift's, the super VIP's and
// the first payment's belong to the recharge hub above). Each parses its message and hands it
// to the mall's data object. The VIP purchase (8802) writes the role record, so the role
// feature above holds and registers it.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/vip.pb.h"

namespace NetSocket::Handler {

class SVipInfoHandler : public MessageHandlerOf<Com::Message::S_VIP_INFO> { public: void action() override; };
class SBuyVipBoxHandler : public MessageHandlerOf<Com::Message::S_BUY_VIP_BOX> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> VipHandlerEntries();

}  // namespace NetSocket::Handler
