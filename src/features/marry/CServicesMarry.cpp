#include "features/marry/CServicesMarry.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/marry.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesMarry::SendBuyMarryBoxMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendBuyMarryBoxMsg_Void__Delegate", nullptr);
    Send(Com::Message::C_BUY_MARRY_BOX());
}

void CServicesMarry::SendGetMarryData() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetMarryData_Void__Delegate", nullptr);
    Send(Com::Message::C_MARRY_GET_INFO());
}

void CServicesMarry::SendGetMarrySchedule() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendGetMarrySchedule_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_MARRY_SCHEDULE());
}

void CServicesMarry::SendInviationMarryMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendInviationMarryMsg_Void__Delegate", nullptr);
    Send(Com::Message::C_INVITATION_MARRY());
}

void CServicesMarry::SendMarryChairCallMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesMarry__SendMarryChairCallMsg_Void__Delegate", nullptr);
    Send(Com::Message::C_MARRY_CHAIR_CALL());
}
