#pragma once
// Server-message handlers of battle results: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/battle_result.pb.h"

namespace NetSocket::Handler {

class SBattleResultHandler : public MessageHandlerOf<Com::Message::S_BATTLE_RESULT> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> BattleResultHandlerEntries();

}  // namespace NetSocket::Handler
