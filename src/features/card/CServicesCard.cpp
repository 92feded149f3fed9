/*
 * Builds one request per call, sets its id and sends it through the network manager's client
 * handle. No state is kept and nothing is returned, so callers learn of a result only from server
 * messages.
 */
#include "features/card/CServicesCard.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/card.pb.h"

void CServicesCard::SendTujianCardSuit(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesCard__SendTujianCardSuit_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_TUJIAN_CARD_SUIT msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesCard::SendTujianCardUpgrade(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesCard__SendTujianCardUpgrade_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_TUJIAN_CARD_UPGRADE msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
