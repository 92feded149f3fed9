#pragma once
// Handlers of the red packets and word collection replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/red_packet.pb.h"

namespace NetSocket::Handler {

class SYaoWordHandler : public MessageHandlerOf<Com::Message::S_YAOWORD> { public: void action() override; };
class SCollectWordHandler : public MessageHandlerOf<Com::Message::S_COLLECT_WORD> { public: void action() override; };
class SSynCollectWordHandler : public MessageHandlerOf<Com::Message::S_SYN_COLLECT_WORD> { public: void action() override; };
class SGetRedPacketHandler : public MessageHandlerOf<Com::Message::S_SHOW_REDPACKET_INFO> { public: void action() override; };
class SSendRedpacketHandler : public MessageHandlerOf<Com::Message::S_SEND_REDPACKET> { public: void action() override; };
class SGetPacketHandler : public MessageHandlerOf<Com::Message::S_GET_REDPACKET> { public: void action() override; };
class SShowSignPacketHandler : public MessageHandlerOf<Com::Message::S_SHOW_SIGN_PACKET_INFO> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> RedPacketHandlerEntries();

}  // namespace NetSocket::Handler
