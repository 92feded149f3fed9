#pragma once
// Requests of the red packets.

class CServicesRedPacket {
public:
    static void SendRedPacketInfo(int type);
};
