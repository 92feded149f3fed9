#pragma once
// Small helpers the card panel and its pages share: showing objects and widgets, language
// texts, the card data object, floating messages and the click sound.
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Pad_CardData;
class UILabel;

namespace cardpanel {

// Colour codes of the card pages: captions, values, a count short of its need, a count that meets it.
inline constexpr const char* kCaption = "[2E5B90]";
inline constexpr const char* kValue = "[D06016]";
inline constexpr const char* kShort = "[E74444]";
inline constexpr const char* kEnough = "[198F4E]";

inline void SetVisible(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetVisible(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
inline bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text);
std::string Text(std::string_view group, std::string_view key);
// The card data object; null (logged) before the data manager made it.
Pad_CardData* CardData();
// A mid-screen floating message.
void Float(const std::string& text);
void PlayClick();

}  // namespace cardpanel
