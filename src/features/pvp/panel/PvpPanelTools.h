#pragma once
// Small helpers the PvP panel and its pages share: showing objects, label texts, language texts,
// the role and the own arena record, floating messages, the click sound and the level-19 record point.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class PlayerArenaInfo;
struct T_base_common_reward;
class RoleInfo;
class UILabel;
class UIButton;

namespace pvppanel {

// Label colour prefixes of the PvP rows.
inline constexpr const char* kFontC2 = "[2E5B90]";
inline constexpr const char* kFontC8 = "[D06016]";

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
// The object named name at any depth below go (go itself excluded); none when absent.
engine::Ref<engine::GameObject> FindChild(const engine::Ref<engine::GameObject>& go, std::string_view name);
template <class W>
engine::Ref<W> FindChildOf(const engine::Ref<engine::GameObject>& go, std::string_view name) {
    engine::Ref<engine::GameObject> c = FindChild(go, name);
    return c ? c->GetComponent<W>() : engine::Ref<W>();
}
// The common reward row of an id; null without the table or the row.
const T_base_common_reward* CommonReward(int32_t id);
// A tap on go runs act.
void OnTap(const engine::Ref<engine::GameObject>& go, std::function<void()> act);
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
// Leaves a PvP battle: auto-play after death off; a valid main player quits the map, a dead or
// uninitialised one revives and leaves (type 2, flag 1).
void LeavePvpBattle();
// The platform record point of a level-19 player, when the general switch turns reports on.
void RecordLevel19(std::string_view value);

}  // namespace pvppanel
