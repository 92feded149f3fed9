#pragma once
// The star board of a transfer level. Partial: the level and the display it was last asked
// for, the fixed texts' set-up and the last star reply; the board's stars, limits and
// animations come with the transfer feature.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"

namespace Com::Message {
class S_TRANSFER_LEVEL_STAR;
}

class TransferStarControl : public engine::Behaviour {
public:
    void InitLanguage();
    // Shows the board of a transfer level, animated or not.
    void SetData(int transferLevel, bool bShowAnim);
    // Shows the board's transfer-over display.
    void OnTransferLevelMsgReturn();
    // A non-null reply refreshes the board with animation.
    void OnTransferStarMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg);

    int transferLevel = 0;
    bool showAnim = false;
    bool languageSet = false;
    bool showingTransferOver = false;
    std::shared_ptr<const Com::Message::S_TRANSFER_LEVEL_STAR> lastStarMsg;
};
