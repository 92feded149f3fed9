#pragma once
// Server-message handlers of sockets, attribution and enchanting: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip_socket.pb.h"

namespace NetSocket::Handler {

class SBlackSmithOpenHoleHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_OPEN_HOLE> {
public:
    void action() override;
};

class SBlackSmithBesetHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_BESET> {
public:
    void action() override;
};

class SBlackSmithBesetClearHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_BESET_CLEAR> {
public:
    void action() override;
};

class SBlackSmithAscriptionHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_ASCRIPTION> {
public:
    void action() override;
};

class SBlackSmithAscriptionClearHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_ASCRIPTION_CLEAR> {
public:
    void action() override;
};

class SBlackSmithAscriptionUplevelHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_ASCRIPTION_UPLEVEL> {
public:
    void action() override;
};

class SBlackSmithEnchantHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_ENCHANT> {
public:
    void action() override;
};

class SBlackSmithEnchantClearHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_ENCHANT_CLEAR> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EquipSocketHandlerEntries();

}  // namespace NetSocket::Handler
