/*
 * Builds the client requests of the recharge welfare and hands them to the network manager's
 * client connection. Each method makes one protobuf message, copies its arguments into the fields
 * and passes it to the local Send. The methods are static, keep no state and return nothing, so a
 * caller gets no result here and must not take a return as proof that the server agreed.
 */
#include "features/haoli/CServicesHaoli.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hunt_roll.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "protocol/proto/vip.pb.h"

namespace {

// Takes the protobuf base class, so one helper serves each request type. Callers often pass a
// temporary that lives only until their statement ends, so no reference to the message may be kept
// here.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesHaoli::SendCardInfo() {
    // The hook gets nullptr in the object's place because the method is static; the same holds for
    // the other senders here.
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendCardInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_CARD_INFO());
}

void CServicesHaoli::SendGetCardReward(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetCardReward_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_CARD_REWARD msg;
    // The type goes out as given, with no range check on this side.
    msg.set_type(type);
    Send(msg);
}

void CServicesHaoli::SendGetHongliReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetHongliReward_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_HONGLI_REWARD());
}

void CServicesHaoli::SendGetLoginShopInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetLoginShopInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_LOGIN_SHOP_INFO());
}

void CServicesHaoli::SendGetMorePayReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetMorePayReward_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_MORE_PAY_REWARD());
}

void CServicesHaoli::SendGetNiudanInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetNiudanInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_NIUDAN_INFO());
}

void CServicesHaoli::SendGetNiudanReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetNiudanReward_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_NIUDAN_REWARD());
}

void CServicesHaoli::SendGetSevenPackageInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetSevenPackageInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_SEVEN_PACKAGE_INFO());
}

void CServicesHaoli::SendHongliVipBuy() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendHongliVipBuy_Void__Delegate", nullptr);
    Send(Com::Message::C_HONGLIVIP_BUY());
}

void CServicesHaoli::SendLevelInvestInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendLevelInvestInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_REBATE_HALL_LEVEL_INVEST_INFO());
}

void CServicesHaoli::SendMorePayInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendMorePayInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_MORE_PAY_INFO());
}

void CServicesHaoli::SendPayShopInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendPayShopInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_PAY_SHOP_INFO());
}

// The dice names of this group map to dragon hunt messages: this one starts a throw with
// C_START_DRAGON_HUNT, and the two Craps methods below use C_SHOW_DRAGON_HUNT_INFO and
// C_GET_DRAGON_REWARD.
void CServicesHaoli::SendPlayCraps() {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendPlayCraps_Void__Delegate", nullptr);
    Send(Com::Message::C_START_DRAGON_HUNT());
}

void CServicesHaoli::SendGetPlayCrapsInfo(int type, int payType, int buyCnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetPlayCrapsInfo_Int32_Int32_Int32_Void__Delegate", nullptr, type, payType, buyCnt);
    Com::Message::C_SHOW_DRAGON_HUNT_INFO msg;
    // Three plain ints in a row are easy to swap at a call: the order is type, payType, buyCnt,
    // and buyCnt travels in the field cnt.
    msg.set_type(type);
    msg.set_paytype(payType);
    msg.set_cnt(buyCnt);
    Send(msg);
}

void CServicesHaoli::SendGetPlayCrapsAwd(int group, int level) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetPlayCrapsAwd_Int32_Int32_Void__Delegate", nullptr, group, level);
    Com::Message::C_GET_DRAGON_REWARD msg;
    // A reward is named by two numbers, the group and the level inside it, so both fields must be
    // filled.
    msg.set_groupid(group);
    msg.set_grouplevel(level);
    Send(msg);
}

void CServicesHaoli::SendBuyLoginShopItem(int shopID) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendBuyLoginShopItem_Int32_Void__Delegate", nullptr, shopID);
    Com::Message::C_BUY_LOGIN_SHOP_ITEM msg;
    // The login shop and the pay shop have messages of their own, so an id must go to the sender
    // of the shop it came from.
    msg.set_shopid(shopID);
    Send(msg);
}

void CServicesHaoli::SendBuyPayShopItem(int shopID) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendBuyPayShopItem_Int32_Void__Delegate", nullptr, shopID);
    Com::Message::C_BUY_PAY_SHOP_ITEM msg;
    msg.set_shopid(shopID);
    Send(msg);
}

void CServicesHaoli::SendGetLeiChongInfo(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetLeiChongInfo_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_LEICHONG_INFO msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesHaoli::SendGetLeiChongReward(int num) {
    // This sends num, while SendGetLeiChongInfo sends a type; the two ints are different fields
    // and are not interchangeable.
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetLeiChongReward_Int32_Void__Delegate", nullptr, num);
    Com::Message::C_GET_LEICHONG_REWARD msg;
    msg.set_num(num);
    Send(msg);
}

void CServicesHaoli::SendGetSevenPackageReward(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendGetSevenPackageReward_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_SEVEN_PACKAGE_REWARD msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesHaoli::SendLevelInvestReceive(int level) {
    CORV_HOTFIX_HOOK(void, "__CServicesHaoli__SendLevelInvestReceive_Int32_Void__Delegate", nullptr, level);
    // Receiving names the level to collect, while SendLevelInvestInfo asks for the state without
    // an argument.
    Com::Message::C_REBATE_HALL_LEVEL_INVEST_RECEIVE msg;
    msg.set_level(level);
    Send(msg);
}
