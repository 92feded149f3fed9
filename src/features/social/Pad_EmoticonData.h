#pragma once
// The head emoticons' sender and receiver. Partial: what the server's emoticon message needs;
// the chat feature completes it with the request.
#include <cstdint>

namespace Com::Message {
class S_SEND_BIAOQING;
}

class Pad_EmoticonData {
public:
    static constexpr uint16_t kShowemoticon = 39133;  // main screen event with the message
    // Hands the message to the main screen, which shows or hides the emoticon over its player.
    static void ReceiveEmoticonMsg(const Com::Message::S_SEND_BIAOQING& msg);
};
