#include "net/CServicesCommon.h"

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
