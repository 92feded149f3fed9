#pragma once
// Requests of CServicesChat: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesChat {
public:
    static void SendUseBubble(int32_t preBubbleID);
    static void SendChat(int32_t chatType, const std::string& content, int32_t receivePlayerID, int32_t isLink, int32_t costType, int32_t chatID, int32_t crossChat);
};
