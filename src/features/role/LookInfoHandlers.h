#pragma once
// Handlers of the answers about another player: the full info goes to whoever asked under its
// show type (the look-info data object for the player view).
#include "net/IMessageHandler.h"
#include "protocol/proto/player.pb.h"

namespace NetSocket::Handler {

using namespace Com::Message;

// Hands the answer to the oldest requester waiting under its show type.
class SShowPlayerInfoHandler : public MessageHandlerOf<S_SHOW_PLAYER_INFO> { public: void action() override; };
// Behaviour comes from the hot-fix scripts only.
class SShowPlayerSzInfoHandler : public MessageHandlerOf<S_SHOW_PLAYER_SZ_INFO> { public: void action() override; };
class SShowPlayerWxInfoHandler : public MessageHandlerOf<S_SHOW_PLAYER_WX_INFO> { public: void action() override; };

}  // namespace NetSocket::Handler
