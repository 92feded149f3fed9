#pragma once
// Small helpers the main screen's area files share.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "features/shop/UIToolPublicSale.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace mainscreen {

// The UI message that refreshes the instance buff line.
constexpr uint16_t kSetInsBuffInfoState = 39718;

inline void SetText(const engine::Ref<UILabel>& l, std::string text) {
    if (l) l->SetText(std::move(text));
}
inline void MoveOutOrBack(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) UtilityTools::MoveOutOrBack(go, show);
}
inline void Sound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}
inline void ButtonSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
inline void PostBool(uint16_t id, bool v) {
    PostUi(id, v);
}
inline UIToolPublicSale* PublicSale() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Without the tips layer's sale tool only the auction button moves.
    return tips ? dynamic_cast<UIToolPublicSale*>(tips->ToolPublicSale.get()) : nullptr;
}
inline const T_base_menu_authorityContainer* MenuTable() { return LoadConfigManager::MenuAuthorityContainer; }
// The first-charge offer is open (its reward not yet received): the recharge button leads to the
// first-charge tab and the gift entry carries the first-charge name.
bool FirstChargeOpenNow();
// A whole decimal number, or 0.
inline int ToInt(const std::string& s) {
    if (s.empty()) return 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return end && *end == '\0' ? int(v) : 0;
}

}  // namespace mainscreen
