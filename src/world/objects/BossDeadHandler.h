#pragma once
// The boss death push (S_SYN_BOSS_DEAD): here, the lowest layer that reaches the map, the monsters
// and the PvP data it tells.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/world_boss.pb.h"

namespace NetSocket::Handler {

class SSynBossDeadHandler : public MessageHandlerOf<Com::Message::S_SYN_BOSS_DEAD> {
public:
    void action() override;
};

// The registry entry of this handler (id, handler class, factory).
std::span<const HandlerEntry> BossDeadHandlerEntries();

}  // namespace NetSocket::Handler
