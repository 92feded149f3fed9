#pragma once
// Server-message handlers of mounts: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/mount.pb.h"

namespace NetSocket::Handler {

class SGetMountInitHandler : public MessageHandlerOf<Com::Message::S_MOUNT_INIT> {
public:
    void action() override;
};

class SActiveMountHandler : public MessageHandlerOf<Com::Message::S_MOUNT_ACTIVATE> {
public:
    void action() override;
};

class SGetUpStarMountHandler : public MessageHandlerOf<Com::Message::S_MOUNT_UPGRADE_STAR> {
public:
    void action() override;
};

class SGetMountTransformHandler : public MessageHandlerOf<Com::Message::S_MOUNT_TRANSFORMATION> {
public:
    void action() override;
    // Another player's reply: that player's mount and transformation in use and a rebuilt look;
    // nothing for a player not in view.
    void DoOther();
};

class SGetWashMountHandler : public MessageHandlerOf<Com::Message::S_MOUNT_RECOMBINE> {
public:
    void action() override;
};

class SGetSkillInfoPutHandler : public MessageHandlerOf<Com::Message::S_MOUNT_SKILL_INFO> {
public:
    void action() override;
};

class SEquipMountHandler : public MessageHandlerOf<Com::Message::S_MOUNT_USED> {
public:
    void action() override;
};

// The skill-upgrade reply of pets (types 1 to 3) and mounts (4 to 6): the pet data takes it
// first, then the mount data; each ignores the other's types.
class SPetSkillHandler : public MessageHandlerOf<Com::Message::S_OTHER_SKILL_UPGRADE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> MountHandlerEntries();

}  // namespace NetSocket::Handler
