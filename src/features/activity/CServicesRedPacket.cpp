/*
 * Sends the red-packet requests and routes the server's messages to the interface. Requests are
 * built as protobuf messages and leave through the local Send. Incoming messages arrive by
 * reference and go on as a UI event carrying their address, or as a direct call on the grab tip.
 * Role, settings and panel visibility are read when a message arrives, and nothing is stored here,
 * so a message that finds no receiver is not kept for later.
 */
#include "features/activity/CServicesRedPacket.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/red_packet.pb.h"
#include "engine/Log.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

// Folds three cases into one null and one warning: no tooltip manager, an empty tip slot
// (dynamic_cast of null gives null) and a tip that is not a RobPacketCalls. Callers must test the
// result.
RobPacketCalls* GrabTip() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    auto* rob = tips ? dynamic_cast<RobPacketCalls*>(tips->ToolRobPacket.get()) : nullptr;
    if (!rob) engine::LogWarning("CServicesRedPacket: no red-packet grab tip");
    return rob;
}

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

void CServicesRedPacket::ReceiveSendRedPacketDate(const Com::Message::S_SEND_REDPACKET& msg) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__ReceiveSendRedPacketDate_S_SEND_REDPACKET_Void__Delegate", nullptr,
                     &msg);
    const RoleInfo* role = PlayerManager::characterInfo;
    const Pad_RedPacketData* data = Pad_RedPacketData::Get();
    // Each null test stands before the read that depends on it. Level 14 stops here and level 15
    // goes on; stopping skips the event, the sound and the own-packet check below.
    if (!role || role->level <= 14 || !data || !data->ShowMainRedPacket) return;
    // The main screen reads the message while it handles it, inside this call.
    PostUi(kShowRedPackeTips, &msg);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
    // Both ids are brought to signed 64-bit, so the comparison does not depend on their declared
    // integer types.
    if (int64_t(msg.playermsg().playerid()) == int64_t(role->cid)) {
        PostUi(kSendPadRacketBack);
    }
}

void CServicesRedPacket::RobRedPacketDate(const Com::Message::S_GET_REDPACKET& msg) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__RobRedPacketDate_S_GET_REDPACKET_Void__Delegate", nullptr, &msg);
    GUIManager* gui = GUIManager::Instance();
    // A missing GUIManager counts as a panel that is not shown, so the result still goes to the
    // tip. GrabTip, and with it its warning, runs only in that second case.
    if (gui && gui->GetPanelIsShowByName("Pad_RedPacket")) {
        // The panel hands it on with its current tab, inside this call.
        PostUi(kGetRedPacket, &msg);
    } else if (RobPacketCalls* rob = GrabTip()) {
        rob->RobPacketPlayerDate(msg, 0);
    }
}

void CServicesRedPacket::ShowSignPacketInfo(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__CServicesRedPacket__ShowSignPacketInfo_S_SHOW_SIGN_PACKET_INFO_Void__Delegate", nullptr,
                     &msg);
    if (RobPacketCalls* rob = GrabTip()) rob->ShowRedPacketSign(msg);
}
