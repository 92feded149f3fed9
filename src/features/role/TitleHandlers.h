#pragma once
// Handlers of the server's title messages: they hand each message to the role panel's data
// object (titles) and the achievement data object (the worn-title display list).
#include "net/IMessageHandler.h"
#include "protocol/proto/role.pb.h"

namespace NetSocket::Handler {

using namespace Com::Message;

class SSynPlayerTitleHandler : public MessageHandlerOf<S_SYN_PLAYER_TITLE> { public: void action() override; };
class SGetTitleDataHandler : public MessageHandlerOf<S_GET_TITLE_DATA> { public: void action() override; };
class SPutOnTitleHandler : public MessageHandlerOf<S_PUT_ON_TITLE> { public: void action() override; };
class SPutDownTitleHandler : public MessageHandlerOf<S_PUT_DOWN_TITLE> { public: void action() override; };
class SLoseTitleHandler : public MessageHandlerOf<S_LOSE_TITLE> { public: void action() override; };
class SGetNewTitleHandler : public MessageHandlerOf<S_GET_NEW_TITLE> { public: void action() override; };
class SGetBuyTitleCntHandler : public MessageHandlerOf<S_BUY_TITLE_CNT> { public: void action() override; };

}  // namespace NetSocket::Handler
