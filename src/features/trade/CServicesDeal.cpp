/*
 * Builds the trade's protobuf requests and hands them to the network client. The methods are
 * static, keep no state and return nothing, so a caller learns the outcome only from a later
 * server message.
 */
#include "features/trade/CServicesDeal.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/trade.pb.h"

namespace {

// Takes the protobuf base class, so one helper serves the different request types, temporaries
// included.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesDeal::SendTradeCancel() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeCancel_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_CANCLE());
}

void CServicesDeal::SendTradeItemLog() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeItemLog_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_ITEM_LOG());
}

// Sent by the panel's submit button; SendTradeSubmitTrade belongs to the later confirm step.
void CServicesDeal::SendTradeLock() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeLock_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_LOCK());
}

void CServicesDeal::SendTradeSubmitTrade() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeSubmitTrade_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_SUBMIT_TRADE());
}

// The id is that of the player who asked; the panel passes its AskPlayerID.
void CServicesDeal::SendTradeAccept(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeAccept_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_TRADE_ACCEPT msg;
    msg.set_playerid(id);
    Send(msg);
}

void CServicesDeal::SendTradeRequest(int id) {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeRequest_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_TRADE_REQUEST msg;
    msg.set_targetplayerid(id);
    Send(msg);
}

// Names a bag entry by its backpack id, not by its item id. The request carries no count.
void CServicesDeal::SendTradePutItem(int backid) {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradePutItem_Int32_Void__Delegate", nullptr, backid);
    Com::Message::C_TRADE_PUT_ITEM msg;
    msg.set_playerbackpackid(backid);
    Send(msg);
}

// No client call site: kept for the scripts. Sends the request with no bag id set.
void CServicesDeal::SendTradePutItem() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradePutItem_Void__Delegate", nullptr);
    Send(Com::Message::C_TRADE_PUT_ITEM());
}

// Takes the same backpack id that the put used.
void CServicesDeal::SendTradeGetItem(int backid) {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeGetItem_Int32_Void__Delegate", nullptr, backid);
    Com::Message::C_TRADE_GET_ITEM msg;
    msg.set_playerbackpackid(backid);
    Send(msg);
}

// Goes out with no field set; the method takes no amount.
void CServicesDeal::SendTradePutMoney() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradePutMoney_Void__Delegate", nullptr);
    Com::Message::C_TRADE_PUT_MONEY msg;
    Send(msg);
}

void CServicesDeal::SendTradeGetMoney() {
    CORV_HOTFIX_HOOK(void, "__CServicesDeal__SendTradeGetMoney_Void__Delegate", nullptr);
    Com::Message::C_TRADE_GET_MONEY msg;
    Send(msg);
}
