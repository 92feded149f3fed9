#pragma once
// The small steps the welfare panels and pages repeat: a text of a language group, a mid-screen
// tip and the UI click sound.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"

namespace welfarepage {

inline std::string Text(std::string_view group, const std::string& key) { return common::GameTexts::Language(group, key); }
// A text of the welfare hall's own group.
inline std::string WText(const std::string& key) { return Text("Wellfare", key); }

inline void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

inline void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

}  // namespace welfarepage
