#pragma once
// Small steps the fashion panel's topic files share: its data object, texts, showing widgets,
// the labels its template carries on numbered children, the click sound and floating tips.
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace fashionpanel {

inline Pad_FasionShowData* FashionData() { return PadDataManager::Get<Pad_FasionShowData>("_fasionShow"); }

inline std::string Text(std::string_view group, std::string_view key) {
    return common::GameTexts::Language(group, key);
}

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
template <class W>
bool Shown(const engine::Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}
inline bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Child i of t, or none.
inline engine::Ref<engine::Transform> ChildOf(const engine::Ref<engine::Transform>& t, int i) {
    return t && i >= 0 && i < t->childCount() ? t->GetChild(i) : engine::Ref<engine::Transform>();
}
// The label on child i of t, or none.
inline engine::Ref<UILabel> ChildLabel(const engine::Ref<engine::Transform>& t, int i) {
    engine::Ref<engine::Transform> c = ChildOf(t, i);
    return c ? c->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>();
}

inline void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

inline void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

}  // namespace fashionpanel
