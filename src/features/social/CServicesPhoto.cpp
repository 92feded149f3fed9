/*
 * Sends the two photo requests, one asking for the photo info and one naming a chosen photo by id.
 */
#include "features/social/CServicesPhoto.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"

void CServicesPhoto::SendRequestPhotoInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesPhoto__SendRequestPhotoInfo_Void__Delegate", nullptr);
    // Has no fields to fill; the message type alone is the request.
    Com::Message::C_ASK_PHOTO_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPhoto::SendPhotoLasTId(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesPhoto__SendPhotoLasTId_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_CHOOSE_PHOTO msg;
    msg.set_id(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
