#pragma once
// Small text and widget helpers shared by the skill panel's pages (one translation unit each).
#include <cstdint>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "ui/FontParm.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "features/role/RoleInfo.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/skillsInfo.h"

namespace skillui {

// A "Skillpanel" text, or the key itself while the language table has none.
inline std::string Text(std::string_view key) {
    std::string t = common::GameTexts::Language("Skillpanel", key);
    if (t.empty() || t.find("no group,key") != std::string::npos) return std::string(key);
    return t;
}

// The first "%s" replaced by the value.
inline std::string Replace1(std::string text, const std::string& value) {
    if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

inline void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

inline void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

inline void PopTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

inline const RoleInfo* Role() { return PlayerManager::characterInfo; }

// The skill's name, or its base id while the language table has none.
inline std::string SkillName(const skillsInfo& s) {
    std::string name = s.GetSkillName();
    if (name.empty() || name.find("no group,key") != std::string::npos) return std::to_string(s.BaseSkillId);
    return name;
}

// A label takes a font preset's colour, outline or shadow and gradient.
inline void ApplyFont(UILabel& label, const FontParm& font) {
    label.SetColor(font.Color);
    label.SetEffectStyle(font.EffectStyle);
    label.SetEffectColor(font.EffectColor);
    label.SetEffectDistance(font.EffectDistance);
    label.SetApplyGradient(font.Gradient);
    label.SetGradientTop(font.GradientTop);
    label.SetGradientBottom(font.GradientBottom);
}

inline std::string LevelLine(uint32_t level) { return Replace1(Text("Level"), std::to_string(level)); }

}  // namespace skillui
