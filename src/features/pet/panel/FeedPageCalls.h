/*
 * Wraps calls on widgets and managers with the null check each needs, so that pages can pass
 * template references straight in and a missing one is silently skipped. The text lookups feed
 * their result to SetLab and Pop, while Wire ties a button to a page's method.
 */
#pragma once
// Small calls the feed and evolution pages share: texts, floating messages, sounds, button wiring.
#include <string>
#include <string_view>
#include <utility>

#include "common/GameTexts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace feedpage {

inline std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
inline std::string Pet(std::string_view key) { return Text("Pet", key); }

// A mid-screen system message; an empty text shows nothing.
inline void Pop(const std::string& text) {
    if (text.empty()) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// PlayUISound is a replaceable hook and may be unset, hence the test before the call.
inline void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

inline void Sound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

inline void SetLab(const engine::Ref<UILabel>& lab, std::string text) {
    if (lab) lab->SetText(std::move(text));
}

// Switches the whole game object the component sits on, not just the component. The overload below
// serves references that already are game objects.
template <class T>
void Show(const engine::Ref<T>& r, bool show) {
    if (r) r->gameObject()->SetActive(show);
}
inline void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

// The method is passed by name, so it has to match a name registered for the type of self.
inline void Wire(const engine::Ref<UIButton>& btn, engine::Ref<engine::Behaviour> self, const char* method) {
    if (btn) EventDelegate::Set(btn->onClick, EventDelegate(self, method));
}

}  // namespace feedpage
