#pragma once
// Server-message handlers of the equipment list and wearing: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip.pb.h"

namespace NetSocket::Handler {

class SEquipmentGetListHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_GET_LIST> {
public:
    void action() override;
};

class SSynPlayerEquipHandler : public MessageHandlerOf<Com::Message::S_SYN_PLAYER_EQUIP> {
public:
    void action() override;
};

class SEquipmentPutOnHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_PUT_ON> {
public:
    void action() override;
};

class SEquipmentDueHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_DUE> {
public:
    void action() override;
};

class SEquipmentDevelopHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_DEVELOP> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EquipHandlerEntries();

}  // namespace NetSocket::Handler
