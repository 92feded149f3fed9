#pragma once
// Handlers of the cross-server play replies and pushes. Each parses its message;
// the PvP data object applies it on the main thread.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/cross.pb.h"

namespace NetSocket::Handler {

class SCrossBossGetPlayerNumHandler : public MessageHandlerOf<Com::Message::S_CROSS_BOSS_GET_PLAYER_NUM> { public: void action() override; };
class SSynCrossSingleInfoHandler : public MessageHandlerOf<Com::Message::S_SYN_CROSS_SINGLE_INFO> { public: void action() override; };
class SSynCrossSinglePlayerHandler : public MessageHandlerOf<Com::Message::S_SYN_CROSS_SINGLE_PLAYER> { public: void action() override; };
class SCrossSingleGetRankHandler : public MessageHandlerOf<Com::Message::S_CROSS_SINGLE_GET_RANK> { public: void action() override; };
class SCrossSingleGetMyShopHandler : public MessageHandlerOf<Com::Message::S_CROSS_SINGLE_GET_MYSSHOP> { public: void action() override; };
class SGetCrossSingleFirstHandler : public MessageHandlerOf<Com::Message::S_GET_CROSS_SINGLE_FIRST> { public: void action() override; };
class SCrossEnterHandler : public MessageHandlerOf<Com::Message::S_CROSS_ENTER> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> CrossHandlerEntries();

}  // namespace NetSocket::Handler
