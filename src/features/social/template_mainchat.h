#pragma once
// One row of the main screen's chat strip: the channel icon and, in one label, the coloured
// sender name and the text of its message with its emoticons.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct ChatMessage;
class RichText;
class UITexture;

class template_mainchat : public engine::Behaviour {
public:
    static constexpr int kContentWidth = 410;

    engine::Ref<UITexture> Type;
    engine::Ref<RichText> content;  // the row's text (Content), with its emoticons
    bool _isCross = false;
    const ChatMessage* currentData = nullptr;  // the message shown; owned by the chat lists
    int64_t messageSeq = 0;                    // the message shown, by its filing number
    int32_t MessageType = 0;                   // the channel type of the row's message
    std::string _typename;

    void OnEnable() override;
    void OnDestroy() override;
    void SetInfo(const ChatMessage& message);
    // The row's text for a message.
    static std::string TextOf(const ChatMessage& message);
    // The text another player typed as a line may show it: the chat page's filter of the links a
    // player may write (set by the chat panels' home; unset, the text shows as it came).
    static inline std::function<std::string(const std::string&)> PlayerText;
};
