#pragma once
// The server's kill report of a monster (S_SYN_MONSTER_KILL). The built-in handler table has
// no entry for it, and a script registering the message gets an adaptor of its own script type,
// so nothing makes this class yet: it is the report's action for the day the message is served.
#include "net/IMessageHandler.h"
#include "protocol/proto/combat_drop.pb.h"

namespace NetSocket::Handler {

class SMonsterKillInfoHandler : public MessageHandlerOf<Com::Message::S_SYN_MONSTER_KILL> {
public:
    static constexpr int32_t kMessageId = 3049;
    void action() override;
};

}  // namespace NetSocket::Handler
