#pragma once
// Server-message handlers of transformations and mechas: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/transform.pb.h"

namespace NetSocket::Handler {

class SSynArmorCollection : public MessageHandlerOf<Com::Message::S_JIJIA_COLLECTION> {
public:
    void action() override;
};

class SMsRefitGetInfoListHandler : public MessageHandlerOf<Com::Message::S_GET_JIJIA_MODIFY_INFO> {
public:
    void action() override;
};

class SMsRefitUpgradeHandler : public MessageHandlerOf<Com::Message::S_JIJIA_MODIFY> {
public:
    void action() override;
};

class SBianShenUpLevelHandler : public MessageHandlerOf<Com::Message::S_BIANSHEN_UPLEVEL> {
public:
    void action() override;
};

class SBianShenEquipHandler : public MessageHandlerOf<Com::Message::S_BIANSHEN_EQUIPMENT> {
public:
    void action() override;
};

class SBianShenAdvanceHandler : public MessageHandlerOf<Com::Message::S_BIANSHEN_ADVANCE> {
public:
    void action() override;
};

class SBianShenSkillUpLvlHandler : public MessageHandlerOf<Com::Message::S_BIANSHEN_SKILL_UPLEVEL> {
public:
    void action() override;
};

class SBianShenBuySkillPointHandler : public MessageHandlerOf<Com::Message::S_BIANSHEN_BUY_SKILLPOINT> {
public:
    void action() override;
};

class SResetSkillPointHandler : public MessageHandlerOf<Com::Message::S_RESET_SKILLPOINT> {
public:
    void action() override;
};

class SSynBianShenShulianHandler : public MessageHandlerOf<Com::Message::S_SYN_BIANSHEN_SHULIAN> {
public:
    void action() override;
};

class SBianShenShulianGetAwdHandler : public MessageHandlerOf<Com::Message::S_BIANSHEN_SHULIAN_GETAWD> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> TransformHandlerEntries();

}  // namespace NetSocket::Handler
