#pragma once
// Server-message handlers of pets: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/pet.pb.h"

namespace NetSocket::Handler {

class SGetPetInitHandler : public MessageHandlerOf<Com::Message::S_PET_INIT> {
public:
    void action() override;
};

class SPetUpgradeHandler : public MessageHandlerOf<Com::Message::S_PET_UPGRADE> {
public:
    void action() override;
};

class SPetPutTonHandler : public MessageHandlerOf<Com::Message::S_PET_PUTON> {
public:
    void action() override;
    // The refresh posts of a fighting-pet change.
    void DoType();
};

class SPetUpGradeLevelHandler : public MessageHandlerOf<Com::Message::S_PET_UPGRADE_LEVEL> {
public:
    void action() override;
};

class SPetUpGradeZzHandler : public MessageHandlerOf<Com::Message::S_PET_UPGRADE_ZZ> {
public:
    void action() override;
};

class SPetUpGradeStarHandler : public MessageHandlerOf<Com::Message::S_PET_UPGRADE_STAR> {
public:
    void action() override;
};

class SPetTransformHandler : public MessageHandlerOf<Com::Message::S_PET_TRANSFORMATION> {
public:
    void action() override;
};

class SPetActiveHandler : public MessageHandlerOf<Com::Message::S_PET_SYN> {
public:
    void action() override;
};

class SPetWashHandler : public MessageHandlerOf<Com::Message::S_PET_RECOMBINE> {
public:
    void action() override;
};

class SPetSkillChangeRes : public MessageHandlerOf<Com::Message::S_PET_SKILL_INFO> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> PetHandlerEntries();

}  // namespace NetSocket::Handler
