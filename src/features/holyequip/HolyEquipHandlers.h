#pragma once
// Server-message handlers of holy equipment: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/holy_equip.pb.h"

namespace NetSocket::Handler {

class SShengqiStrongHandler : public MessageHandlerOf<Com::Message::S_SHENGQI_STRONG> {
public:
    void action() override;
};

class SShengqiStarHandler : public MessageHandlerOf<Com::Message::S_SHENGQI_STAR> {
public:
    void action() override;
};

class SShengqiGetInfoHandler : public MessageHandlerOf<Com::Message::S_SHENGQI_GET_INFO> {
public:
    void action() override;
};

class SShengqiFulingHandler : public MessageHandlerOf<Com::Message::S_SHENGQI_FULING> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> HolyEquipHandlerEntries();

}  // namespace NetSocket::Handler
