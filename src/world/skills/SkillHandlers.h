#pragma once
// Server-message handlers of skill data: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <cstdint>
#include <functional>
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/skill.pb.h"

// The skill part's side of the skill messages; set at start-up.
struct SkillHandlerLinks {
    // Shortens the main player's cooldown of a skill by whole seconds.
    static inline std::function<void(int32_t skillId, int64_t seconds)> changeSkillCd;
    // The pet and the mount data's shares of the skill-data reply (PetData.PetSkillRes,
    // Pad_MountData.MountSkillRes); their homes sit above this layer.
    static inline std::function<void(const Com::Message::S_GET_SKILL_DATA& msg)> petSkillRes;
    static inline std::function<void(const Com::Message::S_GET_SKILL_DATA& msg)> mountSkillRes;
};

namespace NetSocket::Handler {

class SBdSkillEquipHandler : public MessageHandlerOf<Com::Message::S_PUT_ON_BD_SKILL> {
public:
    void action() override;
};

class SGetSkillDataHandler : public MessageHandlerOf<Com::Message::S_GET_SKILL_DATA> {
public:
    void action() override;
};

class SBDSkillUpgrade : public MessageHandlerOf<Com::Message::S_BD_SKILL_UPGRADE> {
public:
    void action() override;
};

class SBDSkillResetHandler : public MessageHandlerOf<Com::Message::S_BD_SKILL_RESET> {
public:
    void action() override;
};

class SZDSkillUpgrade : public MessageHandlerOf<Com::Message::S_ZD_SKILL_UPGRADE> {
public:
    void action() override;
};

class SFZSkillUpgrade : public MessageHandlerOf<Com::Message::S_FZ_SKILL_UPGRADE> {
public:
    void action() override;
};

class SAmbitSkillUpHandler : public MessageHandlerOf<Com::Message::S_SKILL_AMBIT_UPGRADE> {
public:
    void action() override;
};

class SSynSkillCdHandler : public MessageHandlerOf<Com::Message::S_SYN_SKILL_CD> {
public:
    void action() override;
};

class SPutOffSkillPosHandler : public MessageHandlerOf<Com::Message::S_DOWN_SKILL_POS> {
public:
    void action() override;
};

class SPutOnSkillPosHandler : public MessageHandlerOf<Com::Message::S_PUT_ON_SKILL_POS> {
public:
    void action() override;
};

class SGetSkillPosDataHandler : public MessageHandlerOf<Com::Message::S_GET_SKILL_POS_DATA> {
public:
    void action() override;
};

// The talent points reply (S_ZZ_BD_SKILL_UPGRADE): the downloaded script layer gives it its
// behaviour and its table entry; the client has neither.
class STalentSkillHandler : public MessageHandlerOf<Com::Message::S_ZZ_BD_SKILL_UPGRADE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> SkillHandlerEntries();

}  // namespace NetSocket::Handler
