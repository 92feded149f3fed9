/*
 * Turns shop actions into protocol messages: each sender copies its arguments into one request and
 * passes it to the network client, returning nothing. Answers arrive elsewhere; exchange replies,
 * for example, are routed by Pad_ExchangeData. Only the purchase keeps state between calls, a
 * shared watch that reports a server that stays silent.
 */
#include "features/shop/CServicesShop.h"

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/AnswerWatch.h"
#include "net/NetworkManager.h"
#include "protocol/MessageID.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"
#include "ui/UIToolTipManager.h"

namespace {

// Takes the message base class, so one helper serves every request here, including temporaries,
// which live until the call returns.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

// The hook stands first so that a script replacement acts before any of the body. Its string
// spells out class, method, parameter types and return type; nullptr stands for the missing
// instance of a static method.
void CServicesShop::SendShopBuyLog() {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendShopBuyLog_Void__Delegate", nullptr);
    Send(Com::Message::C_SHOP_BUY_LOG());
}

void CServicesShop::SendShopBuy(int id_, int num_, int moneyType_, int friednid, int discount) {
    // No patch slot: the purchase request is one of the three senders scripts may not replace.
    Com::Message::C_SHOP_BUY msg;
    msg.set_shopid(id_);
    msg.set_num(num_);
    msg.set_type(moneyType_);
    msg.set_friendid(friednid);
    msg.set_dikouid(discount);
    Send(msg);
    // Every purchase goes out (a second tap buys again); the newest one's wait tells the player
    // when the server answers none of them.
    static NetSocket::AnswerWatch watch;
    // The wait is renewed by each purchase: with buys at 0 and 4 seconds and no answer, the notice
    // comes at about 14 seconds. The callback captures nothing, so it can run long after this call
    // has ended.
    watch.Start({int32_t(Com::Message::MessageID::SShopBuy)}, kBuyAnswerSeconds, [](NetSocket::AnswerWatch::End end) {
        if (end != NetSocket::AnswerWatch::End::NoAnswer) return;
        // The cast to int makes the log read "10 s" rather than "10.000000 s".
        engine::LogError("shop purchase: the game server gave no answer within " +
                         std::to_string(int(kBuyAnswerSeconds)) + " s");
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("shop", "buyNoAnswer"),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    });
}

void CServicesShop::SendBuyConstant(int type_, int num_, int costtype) {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendBuyConstant_Int32_Int32_Int32_Void__Delegate", nullptr, type_, num_, costtype);
    Com::Message::C_BUY_CONSTANT msg;
    msg.set_type(type_);
    msg.set_num(num_);
    msg.set_currency(costtype);
    Send(msg);
}

void CServicesShop::SendShopExchange(int shopID_, int num_) {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendShopExchange_Int32_Int32_Void__Delegate", nullptr, shopID_, num_);
    Com::Message::C_SHOP_EXCHANGE msg;
    msg.set_shopid(shopID_);
    msg.set_num(num_);
    Send(msg);
}

void CServicesShop::SendBuyXylb(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendBuyXylb_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_BUY_XYLB msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesShop::SendGetXylbDiscount(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendGetXylbDiscount_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_XYLB_DISCOUNT msg;
    msg.set_id(id);
    Send(msg);
}

// type takes the ExchangeType numbers of Pad_ExchangeData; 8 asks for the NPC exchange counts.
void CServicesShop::SendShopGetExchangeLog(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesShop__SendShopGetExchangeLog_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_SHOP_GET_EXCHANGE_LOG msg;
    msg.set_type(type);
    Send(msg);
}
