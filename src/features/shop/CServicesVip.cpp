/*
 * Sends the VIP and payment requests, most of them without any fields, through one shared helper.
 * Client code calls the static senders directly, while scripts reach three of them by name through
 * a type registered at the end. Both ways run the same functions, so a script replacement
 * installed in a hook applies to either.
 */
#include "features/shop/CServicesVip.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/vip.pb.h"

namespace {

// Lies in an unnamed namespace, so the helpers of the same name in the other senders' sources do
// not clash with it at link time.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesVip::SendGetPlayerWealthExt() {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendGetPlayerWealthExt_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_PLAYER_WEALTH_EXT());
}

void CServicesVip::SendReceiveFirstPay() {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendReceiveFirstPay_Void__Delegate", nullptr);
    Send(Com::Message::C_RECEIVE_FIRST_PAY());
}

void CServicesVip::SendReceiveSupervip() {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendReceiveSupervip_Void__Delegate", nullptr);
    Send(Com::Message::C_RECEIVE_SUPERVIP_DIAMOND());
}

void CServicesVip::SendVipBuy(int num_) {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendVipBuy_Int32_Void__Delegate", nullptr, num_);
    Com::Message::C_VIP_BUY msg;
    msg.set_num(num_);
    Send(msg);
}

void CServicesVip::SendVipEnd() {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendVipEnd_Void__Delegate", nullptr);
    Send(Com::Message::C_VIP_END());
}

void CServicesVip::SendVipReceiveFirst() {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendVipReceiveFirst_Void__Delegate", nullptr);
    Send(Com::Message::C_VIP_RECEIVE_FIRST());
}

void CServicesVip::SendBuyVipBox(int lvl) {
    CORV_HOTFIX_HOOK(void, "__CServicesVip__SendBuyVipBox_Int32_Void__Delegate", nullptr, lvl);
    Com::Message::C_BUY_VIP_BOX msg;
    msg.set_viplevel(lvl);
    Send(msg);
}

namespace {
// Three of the VIP requests are sent by the downloaded scripts only (no page of the client sends
// them): they get the static-call door of a type of the senders' name.
class CServicesVipDoor : public engine::Object {};
}  // namespace

// The registered name is "CServicesVip", not the door's own, because CServicesVip is not an
// engine::Object and cannot be registered itself. Scripts find the methods by these strings, so
// renaming a C++ function must leave its string unchanged.
CORV_TYPE_NAMED(CServicesVipDoor, engine::Object, "CServicesVip",
                engine::StaticMethod("SendGetPlayerWealthExt", &CServicesVip::SendGetPlayerWealthExt),
                engine::StaticMethod("SendVipEnd", &CServicesVip::SendVipEnd),
                engine::StaticMethod("SendReceiveSupervip", &CServicesVip::SendReceiveSupervip));
