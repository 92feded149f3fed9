#pragma once
// Handlers of the VIP and first-payment replies and pushes (the cards' belong to the recharge
// hub above). Each parses its message; the feature's data object applies it (until then the
// action is the patch slot alone). The VIP purchase (8802) writes the role record, so the role
// feature above holds and registers it.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/vip.pb.h"

namespace NetSocket::Handler {

class SVipReceiveFirstHandler : public MessageHandlerOf<Com::Message::S_VIP_RECEIVE_FIRST> { public: void action() override; };
class SSupervipBuy : public MessageHandlerOf<Com::Message::S_SUPERVIP_BUY> { public: void action() override; };
class SReceiveFirstPay : public MessageHandlerOf<Com::Message::S_RECEIVE_FIRST_PAY> { public: void action() override; };
class SReceiveSupervipDiamondHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_SUPERVIP_DIAMOND> { public: void action() override; };
class SVipInfoHandler : public MessageHandlerOf<Com::Message::S_VIP_INFO> { public: void action() override; };
class SBuyVipBoxHandler : public MessageHandlerOf<Com::Message::S_BUY_VIP_BOX> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> VipHandlerEntries();

}  // namespace NetSocket::Handler
