#pragma once
// What the transformation pages add to the panel's shared helpers (TransPanelTools.h): showing
// widgets, bag counts, buttons bound to a page's named method, and the attribute texts
// ("type,value;type,value").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "features/transform/panel/TransPanelTools.h"

class UIButton;
namespace engine {
class Behaviour;
}

namespace transformpages {

using transpanel::Click;
using transpanel::Data;
using transpanel::Lang;
using transpanel::PopTip;
using transpanel::SetText;
using transpanel::Show;
using transpanel::Trans;

template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// The button's click list becomes the one named method of target.
void Bind(const engine::Ref<UIButton>& button, engine::Ref<engine::Behaviour> target, const char* method);
// What the bag holds of an item: every stack, and the bag items only.
int32_t BagCount(int32_t itemId);
int32_t BagNum(int32_t itemId);

// One attribute group as written: the type as a number and the value as its text.
struct AttGroup {
    int32_t type = 0;
    std::string value;
};
// The groups of an attribute text; a piece without a "," is skipped.
std::vector<AttGroup> SplitAtts(std::string_view text);

}  // namespace transformpages
