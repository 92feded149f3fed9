/*
 * Turns each call into one protobuf request and sends it through the client connection of
 * NetworkManager. The methods are static and keep nothing between calls, so no order among them is
 * enforced here. Each runs its hotfix hook before it builds the message.
 */
#include "features/pvp/CServicesCross.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/rank.pb.h"

namespace {

// Takes the protobuf base class, so one helper serves every request type. The unnamed namespace
// keeps it apart from helpers of the same name in other source files.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesCross::SendGetPvpRank(int type) {
    // Static methods have no object, so the hook gets nullptr in its place, followed by the real
    // arguments in order.
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendGetPvpRank_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_PVP_RANK msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesCross::SendCrossEnter(int acID, int room) {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendCrossEnter_Int32_Int32_Void__Delegate", nullptr, acID, room);
    Com::Message::C_CROSS_ENTER msg;
    msg.set_actid(acID);
    msg.set_roomid(room);
    Send(msg);
}

void CServicesCross::SendCrossBossGetPlayerNum() {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendCrossBossGetPlayerNum_Void__Delegate", nullptr);
    // This request has no fields to set, so a temporary is enough: it lives until the Send call
    // returns.
    Send(Com::Message::C_CROSS_BOSS_GET_PLAYER_NUM());
}

void CServicesCross::SendCrossEnterHigh() {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendCrossEnterHigh_Void__Delegate", nullptr);
    Send(Com::Message::C_CROSS_BOSS_ENTER_HIGH());
}

void CServicesCross::SendGetCrossSingleFirst() {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendGetCrossSingleFirst_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_CROSS_SINGLE_FIRST());
}

void CServicesCross::SendCrossSingleNext() {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendCrossSingleNext_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_CROSS_SINGLE_NEXT());
}

void CServicesCross::SendCrossSingleGetRank() {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendCrossSingleGetRank_Void__Delegate", nullptr);
    Send(Com::Message::C_CROSS_SINGLE_GET_RANK());
}

void CServicesCross::SendCrossSingleGetMyShop() {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendCrossSingleGetMyShop_Void__Delegate", nullptr);
    Send(Com::Message::C_CROSS_SINGLE_GET_MYSSHOP());
}
