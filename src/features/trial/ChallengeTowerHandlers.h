#pragma once
// Server-message handlers of the challenge tower: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/challenge_tower.pb.h"

namespace NetSocket::Handler {

class SReqJctDataHandler : public MessageHandlerOf<Com::Message::S_REQ_JCT_DATA> {
public:
    void action() override;
};

class SEnterJctHandler : public MessageHandlerOf<Com::Message::S_ENTER_JCT> {
public:
    void action() override;
};

class SSdJctHandler : public MessageHandlerOf<Com::Message::S_SD_JCT> {
public:
    void action() override;
};

class SSdJctAwardHandler : public MessageHandlerOf<Com::Message::S_GET_HOLD_REWARD> {
public:
    void action() override;
};

class SReqStopJctHandler : public MessageHandlerOf<Com::Message::S_STOP_JCT_SD> {
public:
    void action() override;
};

class SBuyJctNumHandler : public MessageHandlerOf<Com::Message::S_BUY_JCT_NUM> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> ChallengeTowerHandlerEntries();

}  // namespace NetSocket::Handler
