#pragma once
// Requests of the red packets.
#include <cstdint>
#include <span>
#include <string>

namespace Com::Message {
class S_SEND_REDPACKET;
}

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
    static constexpr uint16_t kShowRedPackeTips = 39128, kSendPadRacketBack = 39379;
};
