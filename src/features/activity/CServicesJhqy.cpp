/*
 * Sends the roll game's requests through the shared network client and registers all four for the
 * downloaded scripts. The methods keep no state and return nothing, so a caller learns the outcome
 * only from the server's own messages.
 */
#include "features/activity/CServicesJhqy.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesJhqy::SendJHQYBuyCDTime() {
    CORV_HOTFIX_HOOK(void, "__CServicesJhqy__SendJHQYBuyCDTime_Void__Delegate", nullptr);
    Send(Com::Message::C_JHQY_BUY_CD_TIME());
}

// The number comes before the type; both are ints, so only the order tells them apart.
void CServicesJhqy::SendJHQYBuyUseTimes(int num_, int type_) {
    CORV_HOTFIX_HOOK(void, "__CServicesJhqy__SendJHQYBuyUseTimes_Int32_Int32_Void__Delegate", nullptr, num_, type_);
    Com::Message::C_JHQY_BUY_USE_TIMES msg;
    msg.set_num(num_);
    msg.set_type(type_);
    Send(msg);
}

void CServicesJhqy::SendJHQYInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesJhqy__SendJHQYInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_JHQY_INFO());
}

void CServicesJhqy::SendJHQYRoll() {
    CORV_HOTFIX_HOOK(void, "__CServicesJhqy__SendJHQYRoll_Void__Delegate", nullptr);
    Send(Com::Message::C_JHQY_ROLL());
}

namespace {
// The roll game has no screen in the client: the downloaded scripts send its requests through the
// static-call door of a type of the senders' name.
class CServicesJhqyDoor : public engine::Object {};
}  // namespace

// The strings are what the scripts call by and must keep their spelling. A request added to the
// class needs its own entry here before scripts can reach it.
CORV_TYPE_NAMED(CServicesJhqyDoor, engine::Object, "CServicesJhqy",
                engine::StaticMethod("SendJHQYInfo", &CServicesJhqy::SendJHQYInfo),
                engine::StaticMethod("SendJHQYRoll", &CServicesJhqy::SendJHQYRoll),
                engine::StaticMethod("SendJHQYBuyUseTimes", &CServicesJhqy::SendJHQYBuyUseTimes),
                engine::StaticMethod("SendJHQYBuyCDTime", &CServicesJhqy::SendJHQYBuyCDTime));
