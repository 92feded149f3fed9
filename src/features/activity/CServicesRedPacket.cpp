#include "features/activity/CServicesRedPacket.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/red_packet.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesRedPacket::SendRedPacketInfo(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__SendRedPacketInfo_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_SHOW_REDPACKET_INFO msg;
    msg.set_type(type);
    Send(msg);
}

void CServicesRedPacket::SendRedPacjet(int id, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__SendRedPacjet_Int32_Int32_Void__Delegate", nullptr, id, type);
    Com::Message::C_SEND_REDPACKET msg;
    msg.set_packetid(id);
    Send(msg);
}

void CServicesRedPacket::RobRedPacket(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__RobRedPacket_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_GET_REDPACKET msg;
    msg.set_id(id);
    Send(msg);
}

void CServicesRedPacket::CheckSignPacketInfo(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__CheckSignPacketInfo_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_SHOW_SIGN_PACKET_INFO msg;
    msg.set_id(id);
    Send(msg);
}
