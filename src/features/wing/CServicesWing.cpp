/*
 * Builds one protobuf message per wing request and hands it to the network client. The methods are
 * static, keep no state and return nothing, so a caller gets no result from them.
 */
#include "features/wing/CServicesWing.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/wing.pb.h"

void CServicesWing::SendWingBallBless(int32_t Id, int32_t Num, bool Protect) {
    // The hook takes nullptr where instance methods pass this, because a static method has no
    // object.
    CORV_HOTFIX_HOOK(void, "__CServicesWing__SendWingBallBless_Int32_Int32_Boolean_Void__Delegate", nullptr, Id, Num, Protect);
    Com::Message::C_WING_BOLL_BLESS msg;
    msg.set_id(Id);
    msg.set_num(Num);
    msg.set_protect(Protect);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesWing::SendWingBallUpgrade(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesWing__SendWingBallUpgrade_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_WING_BOLL_UPGRADE msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesWing::SendWingUplevelData() {
    CORV_HOTFIX_HOOK(void, "__CServicesWing__SendWingUplevelData_Void__Delegate", nullptr);
    // No field is set: the kind of message is the whole request, and the caller supplies no level
    // or id.
    Com::Message::C_WING_UPLEVEL msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesWing::SendWingWearData(int32_t PreWingType) {
    CORV_HOTFIX_HOOK(void, "__CServicesWing__SendWingWearData_Int32_Void__Delegate", nullptr, PreWingType);
    Com::Message::C_WING_WEAR msg;
    msg.set_prewingtype(PreWingType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
