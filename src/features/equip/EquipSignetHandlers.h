#pragma once
// Server-message handlers of refined attributes and recolouring: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip_signet.pb.h"

namespace NetSocket::Handler {

class SSuccinctProHandler : public MessageHandlerOf<Com::Message::S_SUCCINCT_PRO> {
public:
    void action() override;
};

class SSuccinctOpenHoleHandler : public MessageHandlerOf<Com::Message::S_SUCCINCT_OPEN_HOLE> {
public:
    void action() override;
};

class SSuccinctHigtProHandler : public MessageHandlerOf<Com::Message::S_SUCCINCT_HIGH_PRO> {
public:
    void action() override;
};

class SActivatePosHandler : public MessageHandlerOf<Com::Message::S_ACTIVATE_POS> {
public:
    void action() override;
};

class SEquipmentHuanCaiHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_HUANCAI> {
public:
    void action() override;
};

class SEquipmentHuanCaiDecomposeHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_HUANCAI_DECOMPOSE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EquipSignetHandlerEntries();

}  // namespace NetSocket::Handler
