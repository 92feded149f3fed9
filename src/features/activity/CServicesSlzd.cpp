/*
 * Sends the enter and quit requests of the instances as protobuf messages, each running its hook
 * first and then the local Send. Entering Slzd takes a map id and quitting takes nothing, while
 * both Mszc requests carry a room id. Nothing is stored, so a quit goes out whether or not an
 * entry was sent before.
 */
#include "features/activity/CServicesSlzd.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/timed_instance.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesSlzd::SendEnterSlzdAuction(int mapId) {
    CORV_HOTFIX_HOOK(void, "__CServicesSlzd__SendEnterSlzdAuction_Int32_Void__Delegate", nullptr, mapId);
    Com::Message::C_ENTER_SLZD msg;
    msg.set_mapid(mapId);
    Send(msg);
}

void CServicesSlzd::SendQuitSlzdAuction() {
    CORV_HOTFIX_HOOK(void, "__CServicesSlzd__SendQuitSlzdAuction_Void__Delegate", nullptr);
    Send(Com::Message::C_QUIT_SLZD());
}

// homeid travels as the message's roomid, as in SendEnterMszcWaitRoom; the message type alone
// tells the server which of the two is meant.
void CServicesSlzd::SendEnterMszcAuction(int homeid) {
    CORV_HOTFIX_HOOK(void, "__CServicesSlzd__SendEnterMszcAuction_Int32_Void__Delegate", nullptr, homeid);
    Com::Message::C_ENTER_MSZC msg;
    msg.set_roomid(homeid);
    Send(msg);
}

void CServicesSlzd::SendEnterMszcWaitRoom(int homeid) {
    CORV_HOTFIX_HOOK(void, "__CServicesSlzd__SendEnterMszcWaitRoom_Int32_Void__Delegate", nullptr, homeid);
    Com::Message::C_ENTER_MSZC_WAIT_ROOM msg;
    msg.set_roomid(homeid);
    Send(msg);
}
