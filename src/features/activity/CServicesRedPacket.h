#pragma once
// Requests of the red packets.
#include <cstdint>
#include <span>
#include <string>

#include "ui/MainGuiEvents.h"

namespace Com::Message {
class S_SEND_REDPACKET;
class S_GET_REDPACKET;
class S_SHOW_SIGN_PACKET_INFO;
}  // namespace Com::Message

class CServicesRedPacket {
public:
    static void SendRedPacketInfo(int type);
    static void SendRedPacjet(int id, int type);
    static void RobRedPacket(int32_t id);
    static void CheckSignPacketInfo(int32_t id);

    // A packet was sent: offered on the main screen (from level 15, while the player lets
    // packets be offered) with the "notice" sound; a packet of the player's own also asks an
    // open red-packet panel to reload its list.
    static void ReceiveSendRedPacketDate(const Com::Message::S_SEND_REDPACKET& msg);
    static constexpr uint16_t kSendPadRacketBack = 39379, kGetRedPacket = 39380;
    static constexpr auto kShowRedPackeTips = MainGuiEvents::ShowRedPackeTips;
    // A grab's result: to the red-packet panel while it is shown, else to the grab tip.
    static void RobRedPacketDate(const Com::Message::S_GET_REDPACKET& msg);
    // A packet's record: to the grab tip.
    static void ShowSignPacketInfo(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg);
};
