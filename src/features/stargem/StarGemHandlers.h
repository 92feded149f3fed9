#pragma once
// Server-message handlers of star gems and star spirits: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/star_gem.pb.h"

namespace NetSocket::Handler {

class SShwoStarEquipInfo : public MessageHandlerOf<Com::Message::S_SHOW_STAR_PRECIOUS_INFO> {
public:
    void action() override;
};

class SActiveStarEquip : public MessageHandlerOf<Com::Message::S_ACTIVE_STAR_PRECIOUS> {
public:
    void action() override;
};

class SInlayStarEquip : public MessageHandlerOf<Com::Message::S_INLAY_STAR_PRECIOUS> {
public:
    void action() override;
};

class SUpLevelStarEquip : public MessageHandlerOf<Com::Message::S_UPLV_STAR_PRECIOUS> {
public:
    void action() override;
};

class SUpStepStarEquip : public MessageHandlerOf<Com::Message::S_UPSTEP_STAR_PRECIOUS> {
public:
    void action() override;
};

class SDressStarEquip : public MessageHandlerOf<Com::Message::S_DRESS_STAR_PRECIOUS> {
public:
    void action() override;
};

class SInlayStarEquipClear : public MessageHandlerOf<Com::Message::S_INLAY_STAR_PRECIOUS_CLEAR> {
public:
    void action() override;
};

class SOffDressStarEquip : public MessageHandlerOf<Com::Message::S_PUT_DOWN_STAR_PRECIOUS> {
public:
    void action() override;
};

class SStarEquipUpgradeSkill : public MessageHandlerOf<Com::Message::S_STARPRECIOUS_SKILL_UPGRADE> {
public:
    void action() override;
};

class SComposeStarEquip : public MessageHandlerOf<Com::Message::S_STARPRECIOUS_COMPOSE> {
public:
    void action() override;
};

// The star-spirit replies are in no registry entry: only a script that registers them for an
// id at run time gives them a message; their actions keep only their slot.
class SGetStarSpirit : public MessageHandlerOf<Com::Message::S_GET_XING_LING> {
public:
    void action() override;
};

class SChangeStarSpirit : public MessageHandlerOf<Com::Message::S_CHANGE_XING_LING> {
public:
    void action() override;
};

class SUpLevelStarSpirit : public MessageHandlerOf<Com::Message::S_UPLV_XING_LING> {
public:
    void action() override;
};

class SDrawStarSpirit : public MessageHandlerOf<Com::Message::S_DRAW_XING_LING> {
public:
    void action() override;
};

class SInlayStarSpirit : public MessageHandlerOf<Com::Message::S_INLAY_XING_LING> {
public:
    void action() override;
};

class SOffInlayStarSpirit : public MessageHandlerOf<Com::Message::S_PUT_DOWN_XING_LING> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> StarGemHandlerEntries();

}  // namespace NetSocket::Handler
