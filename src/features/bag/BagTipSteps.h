#pragma once
// The few steps every bag tip repeats: language texts, the refusal message, closing all tips,
// the UI sounds, the player's role and lenient count reads.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/Ref.h"
#include "features/role/RoleInfo.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace bagtips {

inline std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// A refusal: the middle floating message.
inline void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

inline void CloseAllTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

inline void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
inline void Sound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

inline RoleInfo* Role() { return PlayerManager::characterInfo; }

// A count shown in a label, read leniently (0 for no number or no label).
inline int32_t ShownCount(const engine::Ref<UILabel>& label) {
    return label ? ExtensionMethods::ToInt(label->text()) : 0;
}
inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The button's click runs the handler while the tip lives (replacing what it ran before).
template <class T>
void Bind(const engine::Ref<UIButton>& button, T* tip, void (T::*handler)()) {
    if (!button) return;
    engine::Ref<T> self(tip);
    EventDelegate::Set(button->onClick, EventDelegate(
                                            [self, handler] {
                                                if (self) (self.get()->*handler)();
                                            },
                                            tip));
}

}  // namespace bagtips
