#pragma once
// Server-message handlers of refining, level-ups, stones and G: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/equip_refine.pb.h"

namespace NetSocket::Handler {

class SBlackSmithPetChangeJobHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_PET_CHANGEJOB> {
public:
    void action() override;
};

class SBlackSmithWashItemHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_XILIAN> {
public:
    void action() override;
};

class SBlackSmithWashConfirmItemHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_CONFIRMXILIAN> {
public:
    void action() override;
};

class SBlackSmithLevelupHandler : public MessageHandlerOf<Com::Message::S_BLACK_SMITH_LEVELUP> {
public:
    void action() override;
};

class SGetPlayerposInfoHandler : public MessageHandlerOf<Com::Message::S_GET_PLAYERPOS_INFO> {
public:
    void action() override;
};

class SBlacksmithAvgLevelupHandler : public MessageHandlerOf<Com::Message::S_BLACKSMITH_AVG_LEVELUP> {
public:
    void action() override;
};

class SStoneLevelupHandler : public MessageHandlerOf<Com::Message::S_STONE_LEVELUP> {
public:
    void action() override;
};

class SStoneCuiquHandler : public MessageHandlerOf<Com::Message::S_STONE_CUIQU> {
public:
    void action() override;
};

class SSEquipmentGHandler : public MessageHandlerOf<Com::Message::S_EQUIPMENT_G> {
public:
    void action() override;
};

class SGComfirmHandler : public MessageHandlerOf<Com::Message::S_G_COMFIRM> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EquipRefineHandlerEntries();

}  // namespace NetSocket::Handler
