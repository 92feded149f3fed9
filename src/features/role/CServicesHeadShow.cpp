#include "features/role/CServicesHeadShow.h"

#include "net/NetworkManager.h"
#include "protocol/proto/player.pb.h"

void CServicesHeadShow::SendUseHeadShow(int id, int type, int isCustom) {
    Com::Message::C_USE_HEADSHOW msg;
    msg.set_headshowid(id);
    msg.set_type(type);
    msg.set_playercustomheadshow(isCustom);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
