#pragma once
// UI messages of the chat panel. The chat data posts them as lines arrive; the panel listens
// while shown and reads the data object when it opens.
#include <cstdint>

enum class PadChatEvents : uint16_t {
    Initial = 39340,
    UpdateChatContent = 39341,  // int: the line's channel
    UpdateBubble = 39342,
    UpdateHornNum = 39343,
    UpdateQuestion = 39344,
    UpdateChatShow = 39345,
    SendChat = 39346,  // int channel, string text, int link flag
    SetToggle = 39347,  // int page
    SetInput = 39348,   // string
    MaxValue = 39358,
};
