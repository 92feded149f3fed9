#pragma once
// Small helpers the PvP panel and its pages share: showing objects, label texts, language texts,
// the role and the own arena record, floating messages, the click sound and the level-19 record point.
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class PlayerArenaInfo;
class RoleInfo;
class UILabel;
class UIButton;

namespace pvppanel {

inline void SetVisible(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetVisible(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
template <class W>
bool Shown(const engine::Ref<W>& w) {
    return w && w->gameObject()->activeInHierarchy();
}

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text);
// The label that is the first child of a button.
void SetButtonLabel(const engine::Ref<UIButton>& btn, const std::string& text);
std::string Text(std::string_view group, std::string_view key);
// The player's role record; null before login.
RoleInfo* Role();
// The own ladder arena record; null before the first full arena info.
const PlayerArenaInfo* ArenaRecord();
// A mid-screen floating message.
void Float(const std::string& text);
void PlayClick();
// The platform record point of a level-19 player, when the general switch turns reports on.
void RecordLevel19(std::string_view value);

}  // namespace pvppanel
