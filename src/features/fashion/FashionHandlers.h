#pragma once
// Server-message handlers of fashions: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/fashion.pb.h"

namespace NetSocket::Handler {

class SFashionGetListHandler : public MessageHandlerOf<Com::Message::S_FASHION_GET_LIST> {
public:
    void action() override;
};

class SSynPlayerFashionHandler : public MessageHandlerOf<Com::Message::S_SYN_PLAYER_FASHION> {
public:
    void action() override;
};

class SFashionDueHandler : public MessageHandlerOf<Com::Message::S_FASHION_DUE> {
public:
    void action() override;
};

class SFashionChuGuiHandler : public MessageHandlerOf<Com::Message::S_FASHION_CUPBOARD> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> FashionHandlerEntries();

}  // namespace NetSocket::Handler
