#pragma once
// Small helpers the trial panels share: a label's text when the label is there, the mid-screen
// refusal tip, the button sound, the first label under a toggle.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

namespace trialviews {

// A text of the hero trial's language group.
inline std::string HeroText(std::string_view key) { return common::GameTexts::Language("hero", key); }

inline void SetText(const engine::Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}

inline void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

inline void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

inline engine::Ref<UILabel> FirstLabel(const engine::Ref<UIToggle>& tog) {
    return tog ? tog->gameObject()->GetComponentInChildren<UILabel>(true) : engine::Ref<UILabel>();
}

}  // namespace trialviews
