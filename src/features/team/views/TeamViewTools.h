#pragma once
// Small helpers the team panel, its rows and sub-panels share: showing objects, label and sprite
// texts, language texts, the team data and the role, floating messages, dialogs, the click sound
// and ids read back from object names.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Pad_TeamData;
class RoleInfo;
class UILabel;
class UISprite;

namespace teamviews {

inline void SetVisible(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetVisible(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
inline bool IsVisible(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text);
void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name);
std::string Text(std::string_view group, std::string_view key);
inline std::string TeamText(std::string_view key) { return Text("teaminfo", key); }
// The name of a team target ("team_srcid_" plus its id).
std::string SrcName(int64_t srcId);
Pad_TeamData& Data();
// The player's role record; null before login.
RoleInfo* Role();
int32_t PlayerLevel();
int32_t OwnPlayerId();
// A mid-screen floating message.
void Float(const std::string& text);
// A confirmation dialog; nothing happens on cancel unless given.
void Dialog(const std::string& text, std::function<void()> sure, std::function<void()> cancel = {});
void PlayClick();
int32_t ServerSeconds();
float RealNow();
// An id carried by an object's name; a name that is no integer reads as 0.
int32_t NameId(const engine::Ref<engine::GameObject>& go);
// Enables a button (its toolkit button, else its collider).
void SetButtonEnabled(const engine::Ref<engine::GameObject>& go, bool on);
// Turns the click box of an object on or off.
void SetClickable(const engine::Ref<engine::GameObject>& go, bool on);
// The label on the first child of a button; null when it has none.
engine::Ref<UILabel> FirstChildLabel(const engine::Ref<engine::GameObject>& go);

}  // namespace teamviews
