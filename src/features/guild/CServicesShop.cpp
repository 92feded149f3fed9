/*
 * Asks the server for the exchange log of one shop type; the call itself hands nothing back to its
 * caller.
 */
#include "features/guild/CServicesShop.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_welfare.pb.h"

void CServicesShop::SendShopGetExchangeLog(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendShopGetExchangeLog_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_SHOP_GET_EXCHANGE_LOG msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
