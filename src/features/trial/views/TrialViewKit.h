#pragma once
// Small helpers the trial panels share: a label's text when the label is there, the mid-screen
// refusal tip, the button sound, the first label under a toggle.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"
#include "world/effects/audio/AudioManager.h"

namespace trialviews {

// The colour prefixes of met and unmet requirements, the detail block's met colour and the
// element values' colour.
inline const char* const kUnmetColor = UIConst::Font_C17.data();
inline const char* const kMetColor = UIConst::Font_C7.data();
inline const char* const kTealColor = UIConst::Font_C19.data();
inline const char* const kElementColor = UIConst::Font_C13.data();

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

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

// The two-tab switch of the guide pages: a toggle of `group` named "uptog1" or "uptog2" that just
// turned on shows its content and gives its caption the chosen style; other toggles change nothing.
inline void SwitchTabs(int group, const engine::Ref<engine::GameObject>& go1, const engine::Ref<engine::GameObject>& go2,
                       const engine::Ref<UILabel>& lab1, const engine::Ref<UILabel>& lab2) {
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != group) return;
    const std::string& name = tog->gameObject()->name();
    const bool first = name == "uptog1";
    if (!first && name != "uptog2") return;
    Show(go1, first);
    Show(go2, !first);
    if (lab1) UIUtility::ChangeFontStyle(*lab1, first ? "m6" : "m5");
    if (lab2) UIUtility::ChangeFontStyle(*lab2, first ? "m5" : "m6");
}

// The icon block's arrow button of the guide pages: slides the block out or back and flips the
// arrow to match; returns the new slid-out state.
inline bool FlipIcons(const engine::Ref<UITweener>& tween, const engine::Ref<UISprite>& arrow, bool flipped) {
    if (tween) {
        if (flipped) tween->PlayReverse();
        else tween->PlayForward();
    }
    if (arrow) arrow->SetFlip(flipped ? UIBasicSprite::Flip::Nothing : UIBasicSprite::Flip::Vertically);
    return !flipped;
}

}  // namespace trialviews
