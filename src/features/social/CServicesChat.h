#pragma once
// Requests of CServicesChat: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesChat {
public:
    static void SendUseBubble(int32_t preBubbleID);
    // isLink comes before the whisper target.
    static void SendChat(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId, int32_t CostType,
                         int32_t FrameID, int32_t ServerType);
};
