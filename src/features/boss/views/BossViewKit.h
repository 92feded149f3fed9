#pragma once
// Small steps the boss views repeat: texts of the language table, labels and objects set only
// when bound, the UI click sound, a middle-screen tip, and a toggle set as a tap would set it.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

namespace bossview {

inline std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

inline void SetText(const engine::Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

inline void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

inline void TipText(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

inline void Tip(std::string_view key, std::string_view group = "boss") { TipText(Text(group, key)); }

// Turns a toggle to a value with its change handlers told, as a tap would (the toggle is the
// current one while they run; a change made inside another change handler tells no one).
inline void SetToggle(const engine::Ref<UIToggle>& tog, bool on) {
    if (tog) tog->Set(on, true);
}

}  // namespace bossview
