#pragma once
// Small helpers the prestige panel and its pages share: showing objects, label texts and
// styles, language texts, the prestige data and the role, floating messages, the click sound
// and the level-26 record point.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Pad_PrestigeData;
class RoleInfo;
class UILabel;

namespace prestigepanel {

inline void SetVisible(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetVisible(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text);
void SetStyle(const engine::Ref<UILabel>& lab, std::string_view style);
std::string Text(std::string_view group, std::string_view key);
// The prestige data object; null (logged) before the data manager made it.
Pad_PrestigeData* Data();
// The player's role record; null before login.
RoleInfo* Role();
// A mid-screen floating message.
void Float(const std::string& text);
void PlayClick();
// The platform record point of a level-26 player, when the general switch turns reports on.
void RecordLevel26(std::string_view step);
// A float in general format: at most seven significant digits, no trailing zeros.
std::string Num(float v);
// The realm a sub-realm row shows: the first id at or above the player's realm, else the last.
int32_t ShownRealm(const std::vector<int32_t>& ids, int32_t wuxunId);

}  // namespace prestigepanel
