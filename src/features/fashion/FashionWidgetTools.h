#pragma once
// Small steps the fashion row widgets share.
#include <cstdint>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace fashionui {

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// Removes the trailing line break of a built list text; an empty text stays as it is.
inline void CutLast(std::string& text) {
    if (!text.empty()) text.pop_back();
}

// The language text of an attribute key.
std::string AttName(int32_t key);
// The UI click sound.
void ClickSound();

}  // namespace fashionui
