/*
 * Packs a head-show choice into a C_USE_HEADSHOW message and sends it to the server; the values go
 * out as given and no reply is awaited here.
 */
#include "features/role/CServicesHeadShow.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/player.pb.h"

void CServicesHeadShow::SendUseHeadShow(int id, int type, int isCustom) {
    CORV_HOTFIX_HOOK(void, "__CServicesHeadShow__SendUseHeadShow_Int32_Int32_Int32_Void__Delegate", nullptr, id, type,
                     isCustom);
    Com::Message::C_USE_HEADSHOW msg;
    msg.set_headshowid(id);
    msg.set_type(type);
    msg.set_playercustomheadshow(isCustom);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
