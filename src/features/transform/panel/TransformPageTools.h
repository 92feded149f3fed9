#pragma once
// Small helpers the transformation pages share: showing widgets, language texts, bag counts,
// floating messages, the click sound, and the attribute texts ("type,value;type,value").
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Pad_TransformData;
class UIButton;
class UILabel;
namespace engine {
class Behaviour;
}

namespace transformpages {

inline void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
template <class W>
bool Shown(const engine::Ref<W>& w) {
    if constexpr (std::is_same_v<W, engine::GameObject>)
        return w && w->activeSelf();
    else
        return w && w->gameObject()->activeSelf();
}

// The button's click list becomes the one named method of target.
void Bind(const engine::Ref<UIButton>& button, engine::Ref<engine::Behaviour> target, const char* method);
void SetLabel(const engine::Ref<UILabel>& lab, const std::string& text);
std::string Text(std::string_view group, std::string_view key);
// The "Trans" group, which holds most of the feature's texts.
std::string Trans(std::string_view key);
// What the bag holds of an item: every stack, and the bag items only.
int32_t BagCount(int32_t itemId);
int32_t BagNum(int32_t itemId);
Pad_TransformData* Data();
// A mid-screen floating message.
void Float(const std::string& text);
void PlayClick();

// One attribute group as written: the type as a number and the value as its text.
struct AttGroup {
    int32_t type = 0;
    std::string value;
};
// The groups of an attribute text; a piece without a "," is skipped.
std::vector<AttGroup> SplitAtts(std::string_view text);

}  // namespace transformpages
