/*
 * Looks up bag amounts, binds buttons to methods by name and parses attribute texts for the
 * transformation pages.
 */
#include "features/transform/panel/TransformPageTools.h"

#include "common/ExtensionMethods.h"
#include "features/bag/BagPacks.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"

namespace transformpages {

void Bind(const engine::Ref<UIButton>& button, engine::Ref<engine::Behaviour> target, const char* method) {
    if (button) EventDelegate::Set(button->onClick, EventDelegate(target, method));
}

int32_t BagCount(int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); }

int32_t BagNum(int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); }

// "1,100;2,50,7;3" gives {1, "100"} and {2, "50"}: text after a second comma is dropped and "3"
// has no comma. Groups keep their written order, and repeated types are not merged.
std::vector<AttGroup> SplitAtts(std::string_view text) {
    std::vector<AttGroup> out;
    for (const std::string& piece : transpanel::Split(text, ';')) {
        const size_t comma = piece.find(',');
        if (comma == std::string::npos) continue;
        const std::string rest = piece.substr(comma + 1);
        out.push_back({ExtensionMethods::ToInt(piece.substr(0, comma)), rest.substr(0, rest.find(','))});
    }
    return out;
}

}  // namespace transformpages
