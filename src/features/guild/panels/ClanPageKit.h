#pragma once
// The small steps the guild's sub-views repeat: a widget shown or hidden, a label set from the
// language table, the click sound and the mid-screen tip. Absent widgets are skipped, so a
// template lacking one loses that widget only.
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ClanData;
class UILabel;

namespace clanpage {

// The role's guild data (null before the game data exists).
ClanData* Clan();

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void Text(const engine::Ref<UILabel>& label, std::string text);
// The label set to the language text of group and key.
void Lang(const engine::Ref<UILabel>& label, std::string_view group, std::string_view key);

// The UI click sound.
void ClickSound();
// A floating mid-screen message.
void Tip(const std::string& text);

}  // namespace clanpage
