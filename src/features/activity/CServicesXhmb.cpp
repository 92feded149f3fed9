#include "features/activity/CServicesXhmb.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesXhmb::SendStartXinHai() {
    CORV_HOTFIX_HOOK(void, "__CServicesXhmb__SendStartXinHai_Void__Delegate", nullptr);
    Send(Com::Message::C_START_XINGHAI_HUNT());
}

void CServicesXhmb::SendXinHaiInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesXhmb__SendXinHaiInfo_Void__Delegate", nullptr);
    Send(Com::Message::C_SHOW_XINGHAI_HUNT_INFO());
}

namespace {
// The star-sea hunt is the downloaded scripts' feature: they send its requests through the
// static-call door of a type of the senders' name.
class CServicesXhmbDoor : public engine::Object {};
}  // namespace

CORV_TYPE_NAMED(CServicesXhmbDoor, engine::Object, "CServicesXhmb",
                engine::StaticMethod("SendXinHaiInfo", &CServicesXhmb::SendXinHaiInfo),
                engine::StaticMethod("SendStartXinHai", &CServicesXhmb::SendStartXinHai));
