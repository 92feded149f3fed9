/*
 * Sends the star ruins' requests, none of which takes an argument: what varies is fixed inside
 * each method. Each runs its hook and then passes its message to the local Send. Method and
 * message names do not always match, so trace a request by its message type. The table at the end
 * opens the same methods to the scripts.
 */
#include "features/activity/CServicesXxyj.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesXxyj::SendRestTime() {
    CORV_HOTFIX_HOOK(void, "__CServicesXxyj__SendRestTime_Void__Delegate", nullptr);
    Send(Com::Message::C_RESET_XINGXING_TIME());
}

// This is the method that sends C_START_XINGXING; SendStartRuins, despite its name, sends the info
// request.
void CServicesXxyj::SendRunRuins() {
    CORV_HOTFIX_HOOK(void, "__CServicesXxyj__SendRunRuins_Void__Delegate", nullptr);
    Send(Com::Message::C_START_XINGXING());
}

// Sends C_SHOW_XINGXING_INFO, so calling it asks for information and does not send the start
// message.
void CServicesXxyj::SendStartRuins() {
    CORV_HOTFIX_HOOK(void, "__CServicesXxyj__SendStartRuins_Void__Delegate", nullptr);
    Send(Com::Message::C_SHOW_XINGXING_INFO());
}

// Differs from SendMoneyBuy only in buytype, which is 1 here and 2 there. Each call asks for one,
// so buying three takes three calls.
void CServicesXxyj::SendGoldBuy() {
    CORV_HOTFIX_HOOK(void, "__CServicesXxyj__SendGoldBuy_Void__Delegate", nullptr);
    Com::Message::C_BUY_XINGXING_NUM msg;
    msg.set_buynum(1);
    msg.set_buytype(1);
    Send(msg);
}

void CServicesXxyj::SendMoneyBuy() {
    CORV_HOTFIX_HOOK(void, "__CServicesXxyj__SendMoneyBuy_Void__Delegate", nullptr);
    Com::Message::C_BUY_XINGXING_NUM msg;
    msg.set_buynum(1);
    msg.set_buytype(2);
    Send(msg);
}

namespace {
// The star ruins have no screen in the client: the downloaded scripts send their requests through
// the static-call door of a type of the senders' name.
class CServicesXxyjDoor : public engine::Object {};
}  // namespace

CORV_TYPE_NAMED(CServicesXxyjDoor, engine::Object, "CServicesXxyj",
                engine::StaticMethod("SendStartRuins", &CServicesXxyj::SendStartRuins),
                engine::StaticMethod("SendRunRuins", &CServicesXxyj::SendRunRuins),
                engine::StaticMethod("SendGoldBuy", &CServicesXxyj::SendGoldBuy),
                engine::StaticMethod("SendMoneyBuy", &CServicesXxyj::SendMoneyBuy),
                engine::StaticMethod("SendRestTime", &CServicesXxyj::SendRestTime));
