#pragma once
// Small helpers the holy-equipment pop-ups share: null-safe widget calls, texts and the
// floating tip. Internal to this folder.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"

namespace holyequip_popup {

inline std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

inline void SetText(const engine::Ref<UILabel>& l, std::string t) {
    if (l) l->SetText(std::move(t));
}

inline void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

inline int32_t IntOf(const std::string& s) { return common::NumberFormat::ParseInt32(s).value_or(0); }

// The middle-of-screen message every failed condition shows.
inline void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace holyequip_popup
