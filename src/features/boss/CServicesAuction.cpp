/*
 * Sends auction requests through the NetworkManager's client handle. Nothing is returned or stored
 * here; the answers come back as separate messages.
 */
#include "features/boss/CServicesAuction.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_auction.pb.h"

void CServicesAuction::SendBidAuction(int32_t AuctionID, int32_t Price) {
    CORV_HOTFIX_HOOK(void, "__CServicesAuction__SendBidAuction_Int32_Int32_Void__Delegate", nullptr, AuctionID, Price);
    Com::Message::C_AUCTION_BID msg;
    msg.set_auctionid(AuctionID);
    msg.set_price(Price);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesAuction::SendGetAuctionLast15() {
    CORV_HOTFIX_HOOK(void, "__CServicesAuction__SendGetAuctionLast15_Void__Delegate", nullptr);
    Com::Message::C_AUCTION_GET_LAST15 msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Pad_BossData calls this for the first id of a batch and then again for each following id it has
// not fetched yet.
void CServicesAuction::SendGetAuction(int32_t AuctionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesAuction__SendGetAuction_Int32_Void__Delegate", nullptr, AuctionID);
    Com::Message::C_GET_AUCTION msg;
    msg.set_auctionid(AuctionID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
