#pragma once
// The small widget steps the lottery panels share: a text on a label, an object shown or hidden,
// each skipped when the template has no such part, and the UI click sound.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"

namespace lotterywidgets {

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
inline void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

}  // namespace lotterywidgets
