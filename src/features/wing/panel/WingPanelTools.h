#pragma once
// Small helpers the wing panel's two source files share: showing widgets, texts of the "wing"
// group, the common constants it reads (a missing one is logged once per read), bag counts,
// floating messages and the click sound.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Pad_WingData;
class UILabel;

namespace wingpanel {

// Colour prefixes of a met and of a short condition.
inline constexpr const char* kGreen = "[198F4E]";
inline constexpr const char* kRed = "[E74444]";
// Common constants: the orb energy item, the bless item, the protection item, the wing-level
// energy item and the switch that closes blessing for everyone.
inline constexpr const char* kBallEnergyConstant = "2341";
inline constexpr const char* kBlessItemConstant = "2342";
inline constexpr const char* kProtectItemConstant = "2343";
inline constexpr const char* kWingEnergyConstant = "2362";
inline constexpr const char* kBlessClosedConstant = "2444";

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
inline bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text);
// The language text of group "wing".
std::string Text(std::string_view key);
// The VALUE of a common constant; none (logged) when the table has no such key.
std::optional<int32_t> ConstantIfAny(const char* key);
// The same, 0 when missing.
int32_t Constant(const char* key);
int64_t BagCount(int32_t itemId);
Pad_WingData* WingData();
// A mid-screen floating message.
void Float(const std::string& text);
void PlayClick();

}  // namespace wingpanel
