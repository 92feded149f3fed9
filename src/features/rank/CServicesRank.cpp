/*
 * Turns each ranking-list query into one client message and sends it through the network manager.
 * The senders share one path: the hook line runs first, then a local protobuf message is filled
 * from the arguments and passed to the file-local Send. They keep no state and return nothing, so
 * a caller learns the outcome only from a later S_ message, many of which RankData stores. At the
 * end of the file, three of the senders are also registered under a type name for callers outside
 * the C++ code.
 */
#include "features/rank/CServicesRank.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/rank.pb.h"

namespace {

// Taking the protobuf base class lets this one function serve all the message types below. The
// message is a local of the calling sender and dies when that sender returns, so it is valid only
// for the length of this call. The client handle is fetched anew on each call, not kept.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// The pattern of the two-argument senders: the arguments go into the message unchecked, with no
// clamping of page or career here. A caller asking for page 3 of career 2 sends exactly career=2,
// page=3.
void CServicesRank::SendGetBattleValueRank(int career_, int page_) {
    // The hook comes before any other work and gets the same arguments as the method; nullptr
    // fills the place where RankData's member functions pass this, since a static method has no
    // instance. The string spells out the class, method and parameter types, so a changed
    // signature no longer agrees with it.
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetBattleValueRank_Int32_Int32_Void__Delegate", nullptr, career_, page_);
    Com::Message::C_GET_BATTLE_VALUE_RANK msg;
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

void CServicesRank::SendGetPlayerLevelRank(int career_, int page_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetPlayerLevelRank_Int32_Int32_Void__Delegate", nullptr, career_, page_);
    Com::Message::C_GET_PLAYER_LEVEL_RANK msg;
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

// RankData::JctRankResult keeps the S_GET_JCT_RANK rows in one flat list, so although the request
// names a career, the stored page is not kept per career.
void CServicesRank::SendGetJctRank(int career_, int page_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetJctRank_Int32_Int32_Void__Delegate", nullptr, career_, page_);
    Com::Message::C_GET_JCT_RANK msg;
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

void CServicesRank::SendGetRealmRank(int career_, int page_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetRealmRank_Int32_Int32_Void__Delegate", nullptr, career_, page_);
    Com::Message::C_GET_REALM_RANK msg;
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

void CServicesRank::SendGetFashionRank(int career_, int page_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetFashionRank_Int32_Int32_Void__Delegate", nullptr, career_, page_);
    Com::Message::C_GET_FASHION_RANK msg;
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

void CServicesRank::SendGetMarryRank(int career_, int page_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetMarryRank_Int32_Int32_Void__Delegate", nullptr, career_, page_);
    Com::Message::C_GET_MARRY_RANK msg;
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

// The type argument travels in the career field; the message is given no separate type. On the way
// back, EquipRankResult files the rows under the career number the reply carries.
void CServicesRank::SendGetEquipRank(int type, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetEquipRank_Int32_Int32_Void__Delegate", nullptr, type, page);
    Com::Message::C_GET_EQUIP_RANK msg;
    msg.set_career(type);
    msg.set_page(page);
    Send(msg);
}

// This list is asked for by page alone, and HuoBanRankResult accordingly stores its rows under the
// fixed key 0.
void CServicesRank::SendGetHuoBanRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetHuoBanRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_PARTNER_RANK msg;
    msg.set_page(page);
    Send(msg);
}

// The request and its reply are named JINJIE in the protocol; the matching handler is
// RankData::UpgradeRankResult.
void CServicesRank::SendGetUpgradeRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetUpgradeRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_JINJIE_RANK msg;
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendGetGuildCombatRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetGuildCombatRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_GUILDCOMBAT_RANK msg;
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendGetGuildLevelRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetGuildLevelRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_GUILDLEVEL_RANK msg;
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendHpRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendHpRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_HP_RANK msg;
    msg.set_page(page);
    // Protobuf derives setter names from the field names, so the spelling carrer comes from the
    // message definition and must stay as it is. The HP, attack and defence messages use it, while
    // the stone level message has career.
    msg.set_carrer(career);
    Send(msg);
}

void CServicesRank::SendAttackRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendAttackRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_ATTACK_RANK msg;
    msg.set_page(page);
    msg.set_carrer(career);
    Send(msg);
}

void CServicesRank::SendDefRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendDefRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_DEF_RANK msg;
    msg.set_page(page);
    msg.set_carrer(career);
    Send(msg);
}

void CServicesRank::SendRedPacketRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendRedPacketRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_REDPACKET_RANK msg;
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendStoneLevelRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendStoneLevelRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_STONELEVEL_RANK msg;
    msg.set_page(page);
    msg.set_career(career);
    Send(msg);
}

void CServicesRank::SendPointRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendPointRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_POINT_RANK msg;
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendBianShenRank(int type, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendBianShenRank_Int32_Int32_Void__Delegate", nullptr, type, page);
    Com::Message::C_GET_BIANSHEN_RANK msg;
    msg.set_page(page);
    // As with the equipment list, type is carried in the career field, and BianShenRankResult uses
    // the reply's career as its map key.
    msg.set_career(type);
    Send(msg);
}

void CServicesRank::SendMountRank(int type, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendMountRank_Int32_Int32_Void__Delegate", nullptr, type, page);
    Com::Message::C_GET_MOUNT_RANK msg;
    msg.set_page(page);
    msg.set_career(type);
    Send(msg);
}

// The only sender with three arguments. Gender narrows the query, but PlayerCharmRankResult keys
// the stored rows by career alone.
void CServicesRank::SendGetPlayerCharm(int career_, int gender, int page_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetPlayerCharm_Int32_Int32_Int32_Void__Delegate", nullptr, career_, gender, page_);
    Com::Message::C_GET_CHARM_RANK msg;
    msg.set_gender(gender);
    msg.set_career(career_);
    msg.set_page(page_);
    Send(msg);
}

// Asks with C_GET_FISHPT_RANK; the reply of the same name goes to RankData::FishPTRankResult,
// which fills fishPTRankList.
void CServicesRank::SendGetFishingRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetFishingRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_FISHPT_RANK msg;
    msg.set_page(page);
    Send(msg);
}

// The one request here without a page: the type alone selects what is asked for.
void CServicesRank::SendGetPayRank(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetPayRank_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_RANK msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesRank::SendGetPetRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetPetRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_PET_RANK msg;
    msg.set_career(career);
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendGetChengjiuRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetChengjiuRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_ACHIEVEMENT_RANK msg;
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendGetBattleSpeedRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetBattleSpeedRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_SPEED_RANK msg;
    msg.set_career(career);
    msg.set_page(page);
    Send(msg);
}

// The career is sent, yet TailRankResult keeps a single flat list, so the latest reply replaces
// the previous rows whatever career was asked for.
void CServicesRank::SendGetTailRank(int career, int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetTailRank_Int32_Int32_Void__Delegate", nullptr, career, page);
    Com::Message::C_GET_TAIL_VALUE_RANK msg;
    msg.set_career(career);
    msg.set_page(page);
    Send(msg);
}

void CServicesRank::SendGetShengZhuangRank(int page) {
    CORV_HOTFIX_HOOK(void, "__CServicesRank__SendGetShengZhuangRank_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_SHENGZHUANG_RANK msg;
    msg.set_page(page);
    Send(msg);
}

namespace {
// Only the downloaded scripts send the realm, marriage and partner rankings no page of the client
// asks for: they get the static-call door of a type of the senders' name.
class CServicesRankDoor : public engine::Object {};
}  // namespace

// CServicesRank is not an engine::Object, so the empty door class carries the registration while
// the entries point straight at the real static senders. The strings are the names callers look up
// and need not follow a C++ rename by themselves. Each sender must stay free of overloads, or
// taking its address here becomes ambiguous.
CORV_TYPE_NAMED(CServicesRankDoor, engine::Object, "CServicesRank",
                engine::StaticMethod("SendGetRealmRank", &CServicesRank::SendGetRealmRank),
                engine::StaticMethod("SendGetMarryRank", &CServicesRank::SendGetMarryRank),
                engine::StaticMethod("SendGetHuoBanRank", &CServicesRank::SendGetHuoBanRank));
