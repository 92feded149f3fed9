#pragma once
// Small steps every shop page takes: texts of the language tables, middle-screen messages,
// sounds, label and object writes that tolerate a widget the template leaves out.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "features/role/RoleInfo.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace shoppanels {

inline std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// A middle-screen message of the shops.
inline void Pop(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

inline void Sound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}
inline void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Closes the item tip; with background, also the tips layer's background behind it.
inline void CloseItemTip(bool background = false) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    if (auto* tip = dynamic_cast<ItemTipCalls*>(tips->ToolTipItem.get())) tip->Show(nullptr, false, false);
    if (background && tips->bg) tips->bg->SetActive(false);
}

inline RoleInfo* Role() { return PlayerManager::characterInfo; }

inline void SetText(const engine::Ref<UILabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}
template <class W>
void SetShown(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
inline void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace shoppanels
