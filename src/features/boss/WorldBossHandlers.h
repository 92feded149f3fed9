#pragma once
// Server-message handlers of world bosses: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/world_boss.pb.h"

namespace NetSocket::Handler {

class SReqWorldBossDataHandler : public MessageHandlerOf<Com::Message::S_REQ_WORLD_BOSS_DATA> {
public:
    void action() override;
};

class SRefreshBossDmgRank : public MessageHandlerOf<Com::Message::S_REFRESH_BOSS_DMG_RANK> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> WorldBossHandlerEntries();

}  // namespace NetSocket::Handler
