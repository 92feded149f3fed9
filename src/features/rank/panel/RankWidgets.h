#pragma once
// Small widget steps the ranking panel, its rows and cards share: each does nothing for a
// widget the template left unset.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace rankpanel {

inline void Show(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
template <class W>
void Show(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}
inline void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
inline void SetSprite(const engine::Ref<UISprite>& s, std::string name) {
    if (s) s->SetSpriteName(std::move(name));
}

}  // namespace rankpanel
