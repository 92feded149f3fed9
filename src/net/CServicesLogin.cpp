/*
 * Turns login and role-choice arguments into protocol messages and hands them to the network
 * manager's client handler. Each sender first offers the call to its hot-fix hook, then sends a
 * message built on the spot; none keeps state or reports whether the message left. The message
 * type's name picks the id on the wire, so a sender names no id of its own. Three of the senders
 * are also registered by name for the downloaded scripts.
 */
#include "net/CServicesLogin.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"

void CServicesLogin::SendUserLoginNew(const std::string& userName, uint32_t time, const std::string& sign,
                                      const std::string& site) {
    // The hook stands first, so a replacement returns from here before a message is built.
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendUserLoginNew_String_UInt32_String_String_Void__Delegate", nullptr,
                     userName, time, sign, site);
    Com::Message::C_USER_LOGIN_NEW msg;
    msg.set_username(userName);
    msg.set_site(site);
    msg.set_key("");
    // The field is signed: the cast keeps the bits, so 3000000000 goes out as -1294967296.
    msg.set_time(static_cast<int32_t>(time));
    msg.set_sign(sign);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesLogin::SendUserDeletePlayer(int playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendUserDeletePlayer_Int32_Void__Delegate", nullptr, playerID);
    Com::Message::C_USER_DELETE_PLAYER msg;
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The watch starts before the message is handed over, and also while the link is down, since Send
// does not tell its caller that nothing went out. When no watch is linked the request is still
// sent, just without that time limit.
void CServicesLogin::SendUserRequestDataNew(int playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendUserRequestDataNew_Int32_Void__Delegate", nullptr, playerID);
    engine::LogInfo("Client Msg, Login Request + player ID Is " + std::to_string(playerID));
    // The role-data reply has no failure answer of its own: the load-error watch times it out.
    if (auto& watch = NetSocket::NetworkManager::links().watchUserRequest) watch();
    Com::Message::C_USER_REQUEST_DATA_NEW msg;
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesLogin::SendLogComeInGame() {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendLogComeInGame_Void__Delegate", nullptr);
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_LOG_COMEIN_GAME());
}

void CServicesLogin::SendRegisterPreventIndulge() {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendRegisterPreventIndulge_Void__Delegate", nullptr);
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_REGISTER_PREVENT_INDULGE());
}

void CServicesLogin::SendSelectGender(int sex, const std::string& name, int career) {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendSelectGender_Int32_String_Int32_Void__Delegate", nullptr, sex, name,
                     career);
    Com::Message::C_SELECT_GENDER msg;
    msg.set_gender(sex);
    msg.set_name(name);
    msg.set_career(career);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesLogin::SendSelectCareer(int career) {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendSelectCareer_Int32_Void__Delegate", nullptr, career);
    Com::Message::C_SELECT_CAREER msg;
    msg.set_career(career);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesLogin::SendSelectCamp(int camp, uint32_t random) {
    CORV_HOTFIX_HOOK(void, "__CServicesLogin__SendSelectCamp_Int32_UInt32_Void__Delegate", nullptr, camp, random);
    Com::Message::C_SELECT_CAMP msg;
    msg.set_camp(camp);
    // Same bits in a signed field: 4294967295 goes out as -1, while 0 and 1 stay as they are.
    msg.set_randomcamp(static_cast<int32_t>(random));
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// The career and camp choices and the anti-addiction registration are sent by no page: the
// downloaded scripts reach them through the static-call door of a type of the senders' name
// (no object of it is ever made).
class CServicesLoginDoor : public engine::Object {};
}  // namespace

// Scripts find the senders by these strings, which the compiler does not check against the C++
// names. Renaming a C++ method leaves the scripts working; changing a string does not.
CORV_TYPE_NAMED(CServicesLoginDoor, engine::Object, "CServicesLogin",
                engine::StaticMethod("SendSelectCareer", &CServicesLogin::SendSelectCareer),
                engine::StaticMethod("SendSelectCamp", &CServicesLogin::SendSelectCamp),
                engine::StaticMethod("SendRegisterPreventIndulge", &CServicesLogin::SendRegisterPreventIndulge));
