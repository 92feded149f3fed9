#pragma once
// The emoticon panel. Partial: the chat feature completes it (its sub-window, the buttons and
// their cooldowns); the main screen's and the chat panel's emoticon buttons show it, and the
// main screen hands it the emoticons the server shows or hides over players.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Com::Message {
class S_SEND_BIAOQING;
}

class Pad_Emoticon : public engine::Behaviour {
public:
    // The panel in the UI, none before it is made.
    static Pad_Emoticon* Instance() { return s_instance; }
    void Awake() override { s_instance = this; }
    void OnDestroy() override;
    void ShowPad(bool isShow);

    // Loads the emoticon rows once (every row in table order, and the common ones: no source
    // and no condition); nothing before the table is loaded.
    void LoadCommonBiaoqingData();
    // Shows (type 0) or hides (type 1) the message's emoticon over its player; an id without a
    // row or another type changes nothing.
    void ShowEmoticon(const Com::Message::S_SEND_BIAOQING& msg);

    // Row ids, in table order.
    std::vector<int32_t> allBiaoqing, commonBiaoqing;
    std::shared_ptr<const Com::Message::S_SEND_BIAOQING> sendBiaoqing;

private:
    inline static Pad_Emoticon* s_instance = nullptr;
};
