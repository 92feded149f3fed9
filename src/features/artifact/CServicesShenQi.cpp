/*
 * Builds the artifact requests and sends them through the shared client connection. The calls are
 * static and keep no state: values go out as given, without a range check, and local artifact data
 * is not touched here. That data changes when Pad_ShenQiData receives the replies.
 */
#include "features/artifact/CServicesShenQi.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/artifact.pb.h"

void CServicesShenQi::SendBuyArtifactNum(int32_t Type) {
    // The hook gets a null instance because the method is static.
    CORV_HOTFIX_HOOK(void, "__CServicesShenQi__SendBuyArtifactNum_Int32_Void__Delegate", nullptr, Type);
    Com::Message::C_BUY_ARTIFACT_NUM msg;
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesShenQi::SendDoArtifact(int32_t Type, int32_t Random, int32_t Choice, int32_t IsDouble) {
    CORV_HOTFIX_HOOK(void, "__CServicesShenQi__SendDoArtifact_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, Type, Random, Choice, IsDouble);
    Com::Message::C_DO_ARTIFACT msg;
    msg.set_type(Type);
    msg.set_random(Random);
    msg.set_choice(Choice);
    msg.set_isdouble(IsDouble);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesShenQi::InitArtufact() {
    CORV_HOTFIX_HOOK(void, "__CServicesShenQi__InitArtufact_Void__Delegate", nullptr);
    // This request has no fields to fill; its message type alone tells the server what is wanted.
    Com::Message::C_INIT_ARTIFACT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesShenQi::SendPutArtifacts(int32_t Use) {
    CORV_HOTFIX_HOOK(void, "__CServicesShenQi__SendPutArtifacts_Int32_Void__Delegate", nullptr, Use);
    Com::Message::C_PUT_ARTIFACT msg;
    msg.set_use(Use);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
