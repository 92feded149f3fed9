#pragma once
// Small helpers shared by the system-settings panel's files: the click sound, tips and dialogs
// through the tips layer, and null-safe text and visibility of its widgets.
#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"

namespace systemset_ui {

inline void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

inline void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    else
        engine::LogInfo("tip: " + text);
}

inline void Dialog(const std::string& text, std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, std::move(sure), [] {});
    else engine::LogError("Pad_SystemSet: no dialog for " + text);
}

inline void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void ShowW(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

}  // namespace systemset_ui
