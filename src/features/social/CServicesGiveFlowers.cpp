/*
 * Builds the flower-giving request from its arguments and sends it through the shared client
 * handle.
 */
#include "features/social/CServicesGiveFlowers.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"

// All six parameters are int32_t, so swapped arguments compile without complaint; keep call sites
// in this exact order.
void CServicesGiveFlowers::SendGiveRelation(int32_t targetID, int32_t totalNum, int32_t itemID, int32_t have, int32_t flag, int32_t shopID) {
    CORV_HOTFIX_HOOK(void, "__CServicesGiveFlowers__SendGiveRelation_Int32_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, targetID, totalNum, itemID, have, flag, shopID);
    Com::Message::C_RELATION_LOVE msg;
    msg.set_targetid(targetID);
    msg.set_totalnum(totalNum);
    msg.set_itemid(itemID);
    msg.set_have(have);
    msg.set_flag(flag);
    msg.set_shopid(shopID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
