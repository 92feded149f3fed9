/*
 * Builds the two lottery requests as protobuf messages and hands them to the network client
 * handle. Both senders are static and keep no state. They return nothing, so a caller learns the
 * outcome from the server's reply, which Pad_LotteryNormalData applies when its handlers run.
 */
#include "features/lottery/CServicesLotteryNormal.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/lottery.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesLotteryNormal::SendDoServerLuckDraw(int type, int cnt, int exchangeId) {
    CORV_HOTFIX_HOOK(void, "__CServicesLotteryNormal__SendDoServerLuckDraw_Int32_Int32_Int32_Void__Delegate", nullptr, type, cnt, exchangeId);
    Com::Message::C_DO_SERVER_LUCK_DRAW msg;
    msg.set_type(type);
    msg.set_cnt(cnt);
    msg.set_exchangeid(exchangeId);
    Send(msg);
}

void CServicesLotteryNormal::SendGetServerLuckDrawInfo(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesLotteryNormal__SendGetServerLuckDrawInfo_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_SERVER_LUCK_DRAW_INFO msg;
    msg.set_type(type);
    Send(msg);
}
