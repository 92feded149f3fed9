#pragma once
// Server-message handlers of the BaBieTa tower: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/babieta_tower.pb.h"

namespace NetSocket::Handler {

class SReceiveInsFloorHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_INS_FLOOR> {
public:
    void action() override;
};

class SSynEscapeAndReliveNumHandler : public MessageHandlerOf<Com::Message::S_SYN_ESCAPE_AND_RELIVE_NUM> {
public:
    void action() override;
};

class SBbtInsSweepHandler : public MessageHandlerOf<Com::Message::S_BBT_INS_SWEEP> {
public:
    void action() override;
};

class SBbtInsInfoHandler : public MessageHandlerOf<Com::Message::S_GET_BBT_INS_INFO> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> BabietaTowerHandlerEntries();

}  // namespace NetSocket::Handler
