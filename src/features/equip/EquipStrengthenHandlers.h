#pragma once
// Server-message handlers of strengthening and inlay checks: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip_strengthen.pb.h"

namespace NetSocket::Handler {

class SBlackSmithStrongHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_STRONG> {
public:
    void action() override;
};

class SBaohuExp : public MessageHandlerOf<Com::Message::S_BAOHU_EXP> {
public:
    void action() override;
};

class SBlackSmithTiZhenHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_TIZHEN> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EquipStrengthenHandlerEntries();

}  // namespace NetSocket::Handler
