#pragma once
// Requests of CServicesChat: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire. Freely typed lines go through
// SendChatWithCheck, which asks the content-check service first; lines composed by features call SendChat.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Routine.h"

class CServicesChat {
public:
    static void SendUseBubble(int32_t bubbleid);
    // isLink comes before the whisper target.
    static void SendChat(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId, int32_t CostType,
                         int32_t FrameID, int32_t ServerType);
    // Filters the line and starts CheckChat on the main screen panel; returns at once.
    static void SendChatWithCheck(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId,
                                  int32_t CostType, int32_t FrameID, int32_t ServerType);
    // The check of one channel line: passes, unjudged (slow or failing service) and refused lines.
    static engine::Routine CheckChat(std::string content, int32_t channel, int32_t wisperTargetId_, int32_t isLink_,
                                     int32_t CostType, int32_t ServerType, int32_t FrameID);

    // Runs a check routine on the main screen panel, as the UI manager gives it; false when there
    // is none (or it is inactive), so the caller sends the line unjudged.
    static bool StartCheck(engine::Routine routine);
    // The middle-of-screen tip of a refused line.
    static void ShowProhibitTip();
};
