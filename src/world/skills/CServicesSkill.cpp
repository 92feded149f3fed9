/*
 * Static senders that turn skill actions into protobuf requests on the game's client connection.
 * Each one passes its hotfix hook first, with a null instance because there is no object, then
 * builds the message on the stack and hands it to the network manager's client handle. No state is
 * kept and nothing is returned, so a caller learns the outcome only from later server messages
 * such as those NewSkillsData takes in. A small registered type at the end opens three of the
 * senders to scripts by name.
 */
#include "world/skills/CServicesSkill.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/skill.pb.h"

void CServicesSkill::SendRecommendPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendRecommendPoint_Void__Delegate", nullptr);
    Com::Message::C_RECOMMEND_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendSaveRecommendPoint() {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendSaveRecommendPoint_Void__Delegate", nullptr);
    Com::Message::C_SAVE_RECOMMEND_POINT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Goes out as C_ZZ_BD_SKILL_UPGRADE, a different message from the C_BD_SKILL_UPGRADE of
// SendBdSkillUpgrade, which has no type.
void CServicesSkill::SendAddTalentSkill(int32_t SkillID, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendAddTalentSkill_Int32_Int32_Void__Delegate", nullptr, SkillID, Type);
    Com::Message::C_ZZ_BD_SKILL_UPGRADE msg;
    msg.set_skillid(SkillID);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Carries no arguments. S_GET_SKILL_DATA, the message of matching name, is what
// NewSkillsData::RecvSkillMsg reads.
void CServicesSkill::SendGetSkillData() {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendGetSkillData_Void__Delegate", nullptr);
    Com::Message::C_GET_SKILL_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendGetSkillPosData() {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendGetSkillPosData_Void__Delegate", nullptr);
    Com::Message::C_GET_SKILL_POS_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendPutOnSkillPos(int32_t pos, int32_t targetID, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendPutOnSkillPos_Int32_Int32_Int32_Void__Delegate", nullptr, pos, targetID, type);
    Com::Message::C_PUT_ON_SKILL_POS msg;
    msg.set_pos(pos);
    msg.set_targetid(targetID);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendDownSkillPos(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendDownSkillPos_Int32_Void__Delegate", nullptr, pos);
    Com::Message::C_DOWN_SKILL_POS msg;
    msg.set_pos(pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// All three arguments are plain int32 values, so a call with the two ids swapped still compiles
// and sends them in the wrong fields.
void CServicesSkill::SendPutOnBdSkil(int32_t targetId, int32_t changeId, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendPutOnBdSkil_Int32_Int32_Int32_Void__Delegate", nullptr, targetId, changeId, type);
    Com::Message::C_PUT_ON_BD_SKILL msg;
    msg.set_targetid(targetId);
    msg.set_changeid(changeId);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// NewSkillsData::SendUpLevelMsg calls this with the row's SendSkillId, not its SkId, and with type
// 1.
void CServicesSkill::SendZdSkillUpgrade(int32_t id, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendZdSkillUpgrade_Int32_Int32_Void__Delegate", nullptr, id, type);
    Com::Message::C_ZD_SKILL_UPGRADE msg;
    msg.set_skillid(id);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesSkill::SendFzSkillUpgrade(int32_t id, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendFzSkillUpgrade_Int32_Int32_Void__Delegate", nullptr, id, type);
    Com::Message::C_FZ_SKILL_UPGRADE msg;
    msg.set_skillid(id);
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Takes the id alone: unlike the zd and fz upgrades, this message is given no type.
void CServicesSkill::SendBdSkillUpgrade(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendBdSkillUpgrade_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_BD_SKILL_UPGRADE msg;
    msg.set_skillid(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message is C_BD_SKILL_RESET whatever the type is; the type travels as a field and does not
// choose another message.
void CServicesSkill::SendSkillReset(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendSkillReset_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_BD_SKILL_RESET msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sends both ids, while the reply handler NewSkillsData::UpAmbitSkillRes finds its row by ambit id
// and level and takes the base skill id from that row.
void CServicesSkill::SendUpSkillAmbit(int32_t ambitId, int32_t baseSkillId) {
    CORV_HOTFIX_HOOK(void, "__CServicesSkill__SendUpSkillAmbit_Int32_Int32_Void__Delegate", nullptr, ambitId, baseSkillId);
    Com::Message::C_SKILL_AMBIT_UPGRADE msg;
    msg.set_ambitid(ambitId);
    msg.set_baseskillid(baseSkillId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// The point-plan and talent-add requests are sent by no page: the downloaded scripts reach them
// through the static-call door of a type of the senders' name (no object of it is ever made).
class CServicesSkillDoor : public engine::Object {};
}  // namespace

// Registered under the string "CServicesSkill", not the door's own class name, and the method
// strings are the names scripts call. Renaming a C++ sender is harmless to scripts as long as
// these strings stay; a further sender needs its own entry here.
CORV_TYPE_NAMED(CServicesSkillDoor, engine::Object, "CServicesSkill",
                engine::StaticMethod("SendRecommendPoint", &CServicesSkill::SendRecommendPoint),
                engine::StaticMethod("SendSaveRecommendPoint", &CServicesSkill::SendSaveRecommendPoint),
                engine::StaticMethod("SendAddTalentSkill", &CServicesSkill::SendAddTalentSkill));
