/*
 * Turns partner actions into protobuf messages and hands them to the network client. The senders
 * keep no state, check no argument and return nothing, so a caller learns the outcome from the
 * server's reply; NewPartnerData takes in the replies about the partner list, level-ups and calls
 * to fight. Six of the nine senders are also registered for scripts at the end, and the other
 * three are reached from C++ alone.
 */
#include "features/partner/CServicesPartner.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/partner.pb.h"

// NewPartnerData passes its record's SolePartnerID here, the id the server gave, and not the
// config id that keys its records. Status 1 calls the partner out to fight.
void CServicesPartner::SendParnterFight(int32_t PartnerID, int32_t Status) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterFight_Int32_Int32_Void__Delegate", nullptr, PartnerID, Status);
    Com::Message::C_PARTNER_CALL msg;
    msg.set_partnerid(PartnerID);
    msg.set_status(Status);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Takes the same two arguments as SendParnterDetach; the message type alone tells the server which
// of the two is meant.
void CServicesPartner::SendParnterFUTI(int32_t PlayerBackpackID, int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterFUTI_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Pos);
    Com::Message::C_PARTNER_FUTI msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPartner::SendParnterDetach(int32_t PlayerBackpackID, int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterDetach_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Pos);
    Com::Message::C_PARTNER_FUTI_DIS msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// NewPartnerData::InitPartnerData calls this with 1 once its records stand, since the
// S_PARTNER_INFO reply is merged into existing records.
void CServicesPartner::InitParnterPartnerData(int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__InitParnterPartnerData_Int32_Void__Delegate", nullptr, Type);
    Com::Message::C_PARTNER_INFO msg;
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The name goes out as given: nothing here trims it, limits its length or refuses an empty one.
void CServicesPartner::SendParnterChangeName(int32_t PlayerBackpackID, const std::string& PartnerName) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterChangeName_Int32_String_Void__Delegate", nullptr, PlayerBackpackID, PartnerName);
    Com::Message::C_PARTNER_NAME_CHANGE msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_partnername(PartnerName);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The setters run in the message's field order, skill first, while the parameters put the backpack
// id first. Both are int32_t, so a caller that swaps them still compiles.
void CServicesPartner::SendParnterSkillRemove(int32_t PlayerBackpackID, int32_t SkillID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterSkillRemove_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, SkillID);
    Com::Message::C_PARTNER_SKILL_REMOVE msg;
    msg.set_skillid(SkillID);
    msg.set_playerbackpackid(PlayerBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPartner::SendParnterSkillUpgrade(int32_t PlayerBackpackID, int32_t SkillID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterSkillUpgrade_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, SkillID);
    Com::Message::C_PARTNER_SKILL_UPGRADE msg;
    msg.set_skillid(SkillID);
    msg.set_playerbackpackid(PlayerBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Four int32_t in a row, so a mixed-up call compiles without a word. The S_PARTNER_UPLEVEL reply
// has a type too, which NewPartnerData reads as 1 for activation and 2 for a level-up.
void CServicesPartner::SendParnterUpgrade(int32_t Type, int32_t PlayerPartnerID, int32_t PartnerID, int32_t Flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendParnterUpgrade_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, Type, PlayerPartnerID, PartnerID, Flag);
    Com::Message::C_PARTNER_UPLEVEL msg;
    msg.set_type(Type);
    msg.set_playerpartnerid(PlayerPartnerID);
    msg.set_partnerid(PartnerID);
    msg.set_flag(Flag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The spelling of the parameter follows the generated setter set_playerbakcpackid, which takes its
// name from the message's field.
void CServicesPartner::SendPartnerUpZIZHI(int32_t PlayerBakcpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPartner__SendPartnerUpZIZHI_Int32_Void__Delegate", nullptr, PlayerBakcpackID);
    Com::Message::C_PARTNER_UPZIZHI msg;
    msg.set_playerbakcpackid(PlayerBakcpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// The bag partner's requests (aptitude, attach and detach, skills, name) have no caller in the
// client, and their replies act only in the downloaded scripts: the scripts send them, through the
// static-call door of a type of the senders' name.
class CServicesPartnerDoor : public engine::Object {};
}  // namespace

// Scripts find these senders by the strings, not by the C++ names: renaming a function leaves
// scripts working as long as its string stays, while changing a string breaks the scripts that
// call it.
CORV_TYPE_NAMED(CServicesPartnerDoor, engine::Object, "CServicesPartner",
                engine::StaticMethod("SendPartnerUpZIZHI", &CServicesPartner::SendPartnerUpZIZHI),
                engine::StaticMethod("SendParnterFUTI", &CServicesPartner::SendParnterFUTI),
                engine::StaticMethod("SendParnterDetach", &CServicesPartner::SendParnterDetach),
                engine::StaticMethod("SendParnterSkillUpgrade", &CServicesPartner::SendParnterSkillUpgrade),
                engine::StaticMethod("SendParnterSkillRemove", &CServicesPartner::SendParnterSkillRemove),
                engine::StaticMethod("SendParnterChangeName", &CServicesPartner::SendParnterChangeName));
