/*
 * Sends two requests that carry no arguments. Nothing is returned or stored here, and the methods
 * differ only in the message type they send.
 */
#include "features/boss/CServicesBoss.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_auction.pb.h"

void CServicesBoss::RefreashBossInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBoss__RefreashBossInfo_Void__Delegate", nullptr);
    Com::Message::C_REFRESH_HUANGYE_BOSS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBoss::ShowBossInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBoss__ShowBossInfo_Void__Delegate", nullptr);
    Com::Message::C_SHOW_HUANGYE_BOSS msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
