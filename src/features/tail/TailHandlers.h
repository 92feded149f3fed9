#pragma once
// Server-message handlers of tails: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/tail.pb.h"

namespace NetSocket::Handler {

class STailUpgradeHandler : public MessageHandlerOf<Com::Message::S_TAIL_UPGRADE> {
public:
    void action() override;
};

class STailSkillXilianHandler : public MessageHandlerOf<Com::Message::S_TAIL_SKILL_XILIAN> {
public:
    void action() override;
};

class STailSkillXilianConfirmHandler : public MessageHandlerOf<Com::Message::S_TAIL_SKILL_XILIAN_CONFIRM> {
public:
    void action() override;
};

class STailBlessHandler : public MessageHandlerOf<Com::Message::S_TAIL_BLESS> {
public:
    void action() override;
};

class STailFumoHandler : public MessageHandlerOf<Com::Message::S_TAIL_FUMO> {
public:
    void action() override;
};

class STailBuyPointHandler : public MessageHandlerOf<Com::Message::S_TAIL_BUY_POINT> {
public:
    void action() override;
};

class STailAddWXPointHandler : public MessageHandlerOf<Com::Message::S_TAIL_ADD_WX_POINT> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> TailHandlerEntries();

}  // namespace NetSocket::Handler
