#include "features/transform/CServicesMsRefit.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/transform.pb.h"

void CServicesMsRefit::SendGetMsRefitInfoList() {
    CORV_HOTFIX_HOOK(void, "__CServicesMsRefit__SendGetMsRefitInfoList_Void__Delegate", nullptr);
    Com::Message::C_GET_JIJIA_MODIFY_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMsRefit::SendSpliceArmorGetReward(int32_t Idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesMsRefit__SendSpliceArmorGetReward_Int32_Void__Delegate", nullptr, Idx);
    Com::Message::C_GET_JIJIA_REWARD msg;
    msg.set_idx(Idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMsRefit::SendMsRefitUpgrade(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesMsRefit__SendMsRefitUpgrade_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_JIJIA_MODIFY msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
