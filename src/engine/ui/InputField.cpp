/*
 * Keeps an input field's text within its limit and reports changes. Type goes through SetText and
 * then ends the edit, while shownText masks passwords; both the limit and the mask count with
 * Utf8PrefixForUnits.
 */
#include "engine/ui/InputField.h"

#include <string_view>

#include "engine/object/TypeRegistry.h"

namespace engine {

struct InputFieldFields {
    static auto Text() { return &InputField::text_; }
};

CORV_TYPE_NAMED(InputField, Selectable, "UI.InputField", Field("m_Text", InputFieldFields::Text()),
                Field("m_CharacterLimit", &InputField::characterLimit),
                Field("m_ContentType", &InputField::contentType));

namespace {
// UTF-16 units of a UTF-8 text and the byte length of its first `units` units.
size_t Utf8PrefixForUnits(std::string_view s, int units, int* total) {
    int n = 0;
    size_t cut = s.size();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        int u = len == 4 ? 2 : 1;
        // Cuts before the first character that doesn't fit, so a surrogate pair is never split:
        // for "a😀b" and 2 units the emoji would reach 3, so the cut is at byte 1.
        if (units >= 0 && n + u > units && cut == s.size()) cut = i;
        n += u;
        i += len;
    }
    if (total) *total = n;
    return cut;
}
}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text.resize(Utf8PrefixForUnits(text, characterLimit, nullptr));
    // Compared after cutting, so typing into a full field runs no onValueChanged.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& text) {
    if (!IsInteractable()) return;
    SetText(text_ + text);
    EndEdit();
}

std::string InputField::shownText() const {
    if (contentType != ContentType::Password) return text_;
    int units = 0;
    // A negative limit disables the cut and leaves just the count.
    Utf8PrefixForUnits(text_, -1, &units);
    return std::string(size_t(units), '*');
}

}  // namespace engine
