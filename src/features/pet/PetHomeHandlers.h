#pragma once
// Server-message handlers of pet homes, handbook, expeditions and plays: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/pet_home.pb.h"

namespace NetSocket::Handler {

class SPetExpeditionHandler : public MessageHandlerOf<Com::Message::S_PET_EXPEDITION> {
public:
    void action() override;
};

class SPetPlayHandler : public MessageHandlerOf<Com::Message::S_PETPLAY> {
public:
    void action() override;
};

class SPetHomeHandler : public MessageHandlerOf<Com::Message::S_PET_HOME> {
public:
    void action() override;
};

class SPetPutTonHomeHandler : public MessageHandlerOf<Com::Message::S_PET_PUTON_HOME> {
public:
    void action() override;
};

class SPetHandBookHandler : public MessageHandlerOf<Com::Message::S_PET_HANDBOOK> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> PetHomeHandlerEntries();

}  // namespace NetSocket::Handler
