#pragma once
// The head emoticons' sender and receiver.
#include <cstdint>

#include "ui/MainGuiEvents.h"

namespace Com::Message {
class S_SEND_BIAOQING;
}

class Pad_EmoticonData {
public:
    static constexpr auto kShowemoticon = MainGuiEvents::Showemoticon;  // main screen event with the message
    // Asks the server to show (type 0) or hide (type 1) the emoticon over the player.
    static void CSendEmoticon(int32_t id, int32_t type);
    // Hands the message to the main screen, which shows or hides the emoticon over its player.
    static void ReceiveEmoticonMsg(const Com::Message::S_SEND_BIAOQING& msg);
};
