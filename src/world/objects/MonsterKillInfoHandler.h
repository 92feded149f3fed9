#pragma once
// The server's kill report of a monster (S_SYN_MONSTER_KILL). The built-in handler table has
// no entry for it: the script layer registers the handler for the message when it wants it.
#include "net/IMessageHandler.h"
#include "protocol/proto/combat_drop.pb.h"

namespace NetSocket::Handler {

class SMonsterKillInfoHandler : public MessageHandlerOf<Com::Message::S_SYN_MONSTER_KILL> {
public:
    static constexpr int32_t kMessageId = 3049;
    void action() override;
};

}  // namespace NetSocket::Handler
