#pragma once
// Small helpers the task panels and rows share.
#include <string>
#include <string_view>
#include <vector>

#include "common/GameTexts.h"
#include "config/TextPieces.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace taskscreens {

inline std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
inline std::string T(std::string_view group, int key) { return T(group, std::to_string(key)); }

inline void SetText(const engine::Ref<UILabel>& l, std::string text) {
    if (l) l->SetText(std::move(text));
}
inline void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
template <class W>
inline void ShowOf(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}
inline void ButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
// A mid-screen system message.
inline void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
// The fields of a text split at sep, empty ones kept.
using config::SplitKeep;

// The target of a text's first link ("[url=target]"), empty without one.
inline std::string FirstLink(std::string_view text) {
    const size_t at = text.find("[url=");
    if (at == std::string_view::npos) return {};
    const size_t end = text.find(']', at);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(at + 5, end - at - 5));
}

// Runs a caption's first link, as a tap on its button's text-link trigger does.
inline void RunFirstLink(const engine::Ref<UILabel>& caption) {
    if (!caption) return;
    const std::string link = FirstLink(caption->text());
    if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

}  // namespace taskscreens
