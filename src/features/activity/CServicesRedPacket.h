#pragma once
// Requests of the red packets.
#include <cstdint>
#include <span>
#include <string>

class CServicesRedPacket {
public:
    static void SendRedPacketInfo(int type);
    static void SendRedPacjet(int id, int type);
    static void RobRedPacket(int32_t id);
    static void CheckSignPacketInfo(int32_t id);
};
