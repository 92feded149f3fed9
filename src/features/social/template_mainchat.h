#pragma once
// One row of the main screen's chat strip. Partial: the chat feature completes it (channel
// marks, links, voice); so far it shows the sender and the text of its message.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct ChatMessage;
class UILabel;

class template_mainchat : public engine::Behaviour {
public:
    engine::Ref<UILabel> content;
    int64_t messageSeq = 0;  // the message shown
    int32_t MessageType = 0;  // the channel type of the row's message
    void SetInfo(const ChatMessage& message);
};
