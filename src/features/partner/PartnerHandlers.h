#pragma once
// Server-message handlers of partners: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/partner.pb.h"

namespace NetSocket::Handler {

class SPartnerUpSkill : public MessageHandlerOf<Com::Message::S_PARTNER_SKILL_UPGRADE> {
public:
    void action() override;
};

class SPartnerRemoveSkill : public MessageHandlerOf<Com::Message::S_PARTNER_SKILL_REMOVE> {
public:
    void action() override;
};

class SPartnerUpZIZHI : public MessageHandlerOf<Com::Message::S_PARTNER_UPZIZHI> {
public:
    void action() override;
};

class SPartnerUpLevel : public MessageHandlerOf<Com::Message::S_PARTNER_UPLEVEL> {
public:
    void action() override;
};

class SPartnerFUTI : public MessageHandlerOf<Com::Message::S_PARTNER_FUTI> {
public:
    void action() override;
};

class SPartnerDetach : public MessageHandlerOf<Com::Message::S_PARTNER_FUTI_DIS> {
public:
    void action() override;
};

class SPartnerFight : public MessageHandlerOf<Com::Message::S_PARTNER_CALL> {
public:
    void action() override;
};

class SPartnerChangeName : public MessageHandlerOf<Com::Message::S_PARTNER_NAME_CHANGE> {
public:
    void action() override;
};

class SPartnerGetInfoHandler : public MessageHandlerOf<Com::Message::S_PARTNER_GET_INFO> {
public:
    void action() override;
};

class SPartnerInitInfo : public MessageHandlerOf<Com::Message::S_PARTNER_INFO> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> PartnerHandlerEntries();

}  // namespace NetSocket::Handler
