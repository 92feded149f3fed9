/*
 * Sends the guild-battle requests, covering entry, transfers, reward and battle data. Each sender
 * runs its hook and then passes an empty message to the client connection, so the message type is
 * the whole content. No state is kept and no order between the calls is enforced here. The table
 * at the end publishes all seven senders to scripts by name.
 */
#include "features/guild/CServicesGuildBattle.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_battle.pb.h"

void CServicesGuildBattle::SendEnterGBInnerCity() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendEnterGBInnerCity_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GB_INNER_CITY msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuildBattle::SendEnterGbOuterCity() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendEnterGbOuterCity_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GB_OUTER_CITY msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The spelling "Guid" is part of the name in the hook string and in the table below. Correcting it
// in one place only would separate the method from the strings that refer to it.
void CServicesGuildBattle::SendEnterGuidBattle() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendEnterGuidBattle_Void__Delegate", nullptr);
    Com::Message::C_ENTER_GUILD_BATTLE msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// ATK and DEF have separate messages and no side is passed as an argument, so the caller must pick
// the method that fits its side.
void CServicesGuildBattle::SendGbAtkTransfer() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendGbAtkTransfer_Void__Delegate", nullptr);
    Com::Message::C_GB_ATK_TRANSFER msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuildBattle::SendGbDefTransfer() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendGbDefTransfer_Void__Delegate", nullptr);
    Com::Message::C_GB_DEF_TRANSFER msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuildBattle::SendReceiveGuildBattleReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendReceiveGuildBattleReward_Void__Delegate", nullptr);
    Com::Message::C_RECEIVE_GUILD_BATTLE_REWARD msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGuildBattle::SendReqGuildBattleData() {
    CORV_HOTFIX_HOOK(void, "__CServicesGuildBattle__SendReqGuildBattleData_Void__Delegate", nullptr);
    Com::Message::C_REQ_GUILD_BATTLE_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// No page of the client sends the guild-battle requests: the downloaded scripts do, through the
// static-call door of a type of the senders' name.
class CServicesGuildBattleDoor : public engine::Object {};
}  // namespace

// The strings are matched to methods only by this list. Capitals differ between entries, GB in the
// inner city name and Gb in the outer one, so copy them exactly when calling from a script.
CORV_TYPE_NAMED(CServicesGuildBattleDoor, engine::Object, "CServicesGuildBattle",
                engine::StaticMethod("SendEnterGBInnerCity", &CServicesGuildBattle::SendEnterGBInnerCity),
                engine::StaticMethod("SendEnterGbOuterCity", &CServicesGuildBattle::SendEnterGbOuterCity),
                engine::StaticMethod("SendEnterGuidBattle", &CServicesGuildBattle::SendEnterGuidBattle),
                engine::StaticMethod("SendGbAtkTransfer", &CServicesGuildBattle::SendGbAtkTransfer),
                engine::StaticMethod("SendGbDefTransfer", &CServicesGuildBattle::SendGbDefTransfer),
                engine::StaticMethod("SendReceiveGuildBattleReward", &CServicesGuildBattle::SendReceiveGuildBattleReward),
                engine::StaticMethod("SendReqGuildBattleData", &CServicesGuildBattle::SendReqGuildBattleData));
