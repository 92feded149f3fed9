#pragma once
// Server-message handlers of the boss hall: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/boss_hall.pb.h"

namespace NetSocket::Handler {

class SReqZldtDataHandler : public MessageHandlerOf<Com::Message::S_REQ_ZLDT_DATA> {
public:
    void action() override;
};

class SEnterZLDTHandler : public MessageHandlerOf<Com::Message::S_ENTER_ZLDT> {
public:
    void action() override;
};

class SZldtBuyTimeHandler : public MessageHandlerOf<Com::Message::S_ZLDT_BUY_TIME> {
public:
    void action() override;
};

// The tower's kill counter: parsed here, applied only by a script that replaces action.
class SSynZldtKillNumHandler : public MessageHandlerOf<Com::Message::S_SYN_ZLDT_KILL_NUM> {
public:
    void action() override;
};

class SSynZLDTBossDataHandler : public MessageHandlerOf<Com::Message::S_SYN_ZLDT_BOSS_DATA> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> BossHallHandlerEntries();

}  // namespace NetSocket::Handler
