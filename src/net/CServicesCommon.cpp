#include "net/CServicesCommon.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"

void CServicesCommon::SendHeartbeat() {
    CORV_HOTFIX_HOOK(void, "__CServicesCommon__SendHeartbeat_Void__Delegate", nullptr);
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_HEARTBEAT_CHECK());
}

void CServicesCommon::SendGMCommand(const std::string& gmcmd) {
    CORV_HOTFIX_HOOK(void, "__CServicesCommon__SendGMCommand_String_Void__Delegate", nullptr, gmcmd);
    Com::Message::C_GM_COMMAND msg;
    msg.set_command(gmcmd);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesGameServerCmd::SendStopServer() {
    CORV_HOTFIX_HOOK(void, "__CServicesGameServerCmd__SendStopServer_Void__Delegate", nullptr);
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_STOP_SERVER());
}

namespace {
// No page of the client sends these; the downloaded scripts reach them through the static-call
// door of a type of the senders' name (no object of it is ever made). The server judges a game
// master's command and a stop request by the account that sends them.
class CServicesCommonDoor : public engine::Object {};
class CServicesGameServerCmdDoor : public engine::Object {};
}  // namespace

CORV_TYPE_NAMED(CServicesCommonDoor, engine::Object, "CServicesCommon",
                engine::StaticMethod("SendHeartbeat", &CServicesCommon::SendHeartbeat),
                engine::StaticMethod("SendGMCommand", &CServicesCommon::SendGMCommand));
CORV_TYPE_NAMED(CServicesGameServerCmdDoor, engine::Object, "CServicesGameServerCmd",
                engine::StaticMethod("SendStopServer", &CServicesGameServerCmd::SendStopServer));
