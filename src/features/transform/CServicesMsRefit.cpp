/*
 * Builds the armour-modification requests and hands each one to the network manager's client
 * handle. No state is kept between calls and no reply is handled here. C++ callers use the static
 * methods directly, while downloaded scripts reach the same functions through the type registered
 * at the end.
 */
#include "features/transform/CServicesMsRefit.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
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

namespace {
// The armour-modification screens are the downloaded scripts'; they reach these senders through
// the static-call door of a type of the senders' name (no object of it is ever made).
class CServicesMsRefitDoor : public engine::Object {};
}  // namespace

// The string, not the C++ class name, is what scripts look up, so it and the method names form a
// contract with them. A sender added to the class needs its own StaticMethod entry before scripts
// can call it.
CORV_TYPE_NAMED(CServicesMsRefitDoor, engine::Object, "CServicesMsRefit",
                engine::StaticMethod("SendGetMsRefitInfoList", &CServicesMsRefit::SendGetMsRefitInfoList),
                engine::StaticMethod("SendSpliceArmorGetReward", &CServicesMsRefit::SendSpliceArmorGetReward),
                engine::StaticMethod("SendMsRefitUpgrade", &CServicesMsRefit::SendMsRefitUpgrade));
