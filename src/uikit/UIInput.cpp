/*
 * Keeps the text, caret and selection of an input field and shows them through a label. Text is
 * stored as UTF-8, while the caret and the character limit count UTF-16 units, so the helpers
 * below convert between the two without splitting a character. SetValue, Insert and the deleting
 * keys end in Change, which moves the caret, updates the label and runs onChange. OnSelect sets
 * the shared `selection`, and Update reads keys for that one input.
 */
#include "uikit/UIInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UITextLayout.h"

using namespace engine;

CORV_TYPE(UIInput, Behaviour, Field("label", &UIInput::label), Field("inputType", &UIInput::inputType),
          Field("secret", &UIInput::secret),
          Field("keyboardType", &UIInput::keyboardType), Field("validation", &UIInput::validation),
          Field("characterLimit", &UIInput::characterLimit), Field("savedAs", &UIInput::savedAs),
          Field("mValue", &UIInput::mValue), Field("mDefaultText", &UIInput::mDefaultText),
          Field("onSubmit", &UIInput::onSubmit), Field("onChange", &UIInput::onChange));

// The input whose callbacks are running, so that a shared handler can tell which one called it;
// null outside of them.
UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection = nullptr;

namespace {
// Bytes of the UTF-8 character at s[i], as the text layout decodes it: a byte that starts no
// whole character counts as one.
size_t CharBytes(const std::string& s, size_t i) {
    // The lead byte gives the length, and the continuation bytes are then checked. 0xC3 0xA9
    // counts as 2, but 0xC3 at the end of the text or before a plain letter counts as 1, so
    // damaged text still advances.
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The byte offset after at most units UTF-16 units of s, never inside a character.
size_t BytesOfUnits(const std::string& s, int units) {
    // A four-byte character takes two units (a surrogate pair) and the others one. For "ab" plus
    // an emoji, 3 units give offset 2, as half the emoji does not fit. A negative count gives 0,
    // one past the end the whole size.
    int seen = 0;
    size_t i = 0;
    while (i < s.size()) {
        const size_t len = CharBytes(s, i);
        const int u = len == 4 ? 2 : 1;
        if (seen + u > units) break;
        seen += u;
        i += len;
    }
    return i;
}

// Cuts a UTF-8 text after limit UTF-16 units, never inside a character.
std::string CutUnits(const std::string& s, int limit) { return s.substr(0, BytesOfUnits(s, limit)); }

// The start of the character that ends at byte at (at > 0).
size_t PreviousCharStart(const std::string& s, size_t at) {
    // Steps back over at most three continuation bytes, then accepts the start found if the
    // character there ends exactly at `at`.
    size_t i = at - 1;
    while (i > 0 && at - i < 4 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    // A run of stray continuation bytes goes one byte at a time.
    return CharBytes(s, i) == at - i ? i : at - 1;
}

// The keys an input takes while selected, in the order they are read in a frame.
constexpr engine::KeyCode kEditKeys[] = {engine::KeyCode::Backspace, engine::KeyCode::Delete,
                                         engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow};
}  // namespace

// Cuts to the limit but does not run Validate; that filter applies to Insert. Setting the same
// text again moves the caret to the end without running onChange.
void UIInput::SetValue(std::string v) {
    if (characterLimit > 0 && UITextLayout::Utf16Length(v) > characterLimit) v = CutUnits(v, characterLimit);
    if (v == mValue) {
        mCaret = UITextLayout::Utf16Length(mValue);
        UpdateLabel();
        return;
    }
    // Taken before the call because the order in which arguments are evaluated is not fixed, and v
    // might already be moved from.
    const size_t end = v.size();
    Change(std::move(v), end);
}

// caretBytes is an offset into the new text, so the caret is worked out before v is moved away.
// Value, caret and label are up to date when onChange runs, and a handler may set the value again:
// `current` is put back to its previous holder after each nested call.
void UIInput::Change(std::string v, size_t caretBytes) {
    mCaret = UITextLayout::Utf16Length(std::string_view(v).substr(0, caretBytes));
    if (v == mValue) return;
    mValue = std::move(v);
    mUntouched = false;
    UpdateLabel();
    UIInput* prev = current;
    current = this;
    EventDelegate::Execute(onChange);
    current = prev;
}

// Going through bytes and back clamps the caret to the text and pulls it out of the middle of a
// surrogate pair.
void UIInput::SetCaret(int units) { mCaret = UITextLayout::Utf16Length(mValue.substr(0, BytesOfUnits(mValue, units))); }

void UIInput::SetDefaultText(std::string t) {
    mDefaultText = std::move(t);
    UpdateLabel();
}

bool UIInput::isSelected() const { return selection == this; }

// Asks the camera to change the selected object and leaves `selection` alone; that is written in
// OnSelect.
void UIInput::SetIsSelected(bool on) {
    if (on) {
        if (!isSelected()) UICamera::SetSelectedObject(gameObject());
    } else if (isSelected()) {
        UICamera::SetSelectedObject({});
    }
}

// Filters byte by byte and drops what does not fit instead of rejecting the whole text. It looks
// at the stored value too, since some rules depend on what the field already holds.
std::string UIInput::Validate(const std::string& text) const {
    if (validation == Validation::None) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        auto uc = static_cast<unsigned char>(c);
        switch (validation) {
            case Validation::Integer:
                // A minus is taken only as the first accepted character going into an empty field.
                if ((c >= '0' && c <= '9') || (c == '-' && out.empty() && mValue.empty())) out += c;
                break;
            case Validation::Float:
                // One point is allowed across the stored value and the new text: "1.2.3" put into
                // an empty field becomes "1.23".
                if ((c >= '0' && c <= '9') || (c == '-' && out.empty() && mValue.empty()) ||
                    (c == '.' && (mValue + out).find('.') == std::string::npos))
                    out += c;
                break;
            case Validation::Alphanumeric:
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += c;
                break;
            // Capitals are lowered instead of dropped: "Bob_7" becomes "bob_7".
            case Validation::Username:
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '_') out += c;
                else if (c >= 'A' && c <= 'Z') out += char(c - 'A' + 'a');
                break;
            case Validation::Name:
                // Bytes from 0x80 up pass, so letters outside ASCII keep all their bytes.
                if (uc >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\'') out += c;
                break;
            default: out += c;
        }
    }
    return out;
}

void UIInput::Insert(const std::string& text) {
    std::string add = Validate(text);
    // Only the new text is shortened, never what is stored: with limit 10 and 8 units held,
    // "hello" adds "he". If the value is already over the limit the room is negative and nothing
    // is added.
    if (characterLimit > 0) add = CutUnits(add, characterLimit - UITextLayout::Utf16Length(mValue));
    if (add.empty()) return;
    const size_t at = BytesOfUnits(mValue, mCaret);
    Change(mValue.substr(0, at) + add + mValue.substr(at), at + add.size());
}

// Returns true for a key it handles even when nothing changes, such as Backspace at the start.
// Deleting and moving go by whole characters: Backspace after "a" and an emoji goes from byte 5 to
// byte 1 and takes the caret from 3 to 1.
bool UIInput::ProcessKey(engine::KeyCode key) {
    const size_t at = BytesOfUnits(mValue, mCaret);
    switch (key) {
        case engine::KeyCode::Backspace:
            if (at > 0) {
                const size_t from = PreviousCharStart(mValue, at);
                Change(mValue.substr(0, from) + mValue.substr(at), from);
            }
            return true;
        case engine::KeyCode::Delete:
            if (at < mValue.size()) {
                const size_t len = CharBytes(mValue, at);
                Change(mValue.substr(0, at) + mValue.substr(at + len), at);
            }
            return true;
        case engine::KeyCode::LeftArrow:
            if (at > 0) mCaret = UITextLayout::Utf16Length(std::string_view(mValue).substr(0, PreviousCharStart(mValue, at)));
            return true;
        case engine::KeyCode::RightArrow:
            if (at < mValue.size()) {
                const size_t next = at + CharBytes(mValue, at);
                mCaret = UITextLayout::Utf16Length(std::string_view(mValue).substr(0, next));
            }
            return true;
        default: return false;
    }
}

// Runs the callbacks only; the value and the selection stay as they are.
void UIInput::Submit() {
    UIInput* prev = current;
    current = this;
    EventDelegate::Execute(onSubmit);
    current = prev;
}

// On deselection `selection` is cleared only if it still points here, so a late event for the old
// field cannot wipe out a newly selected one.
void UIInput::OnSelect(bool selected) {
    // A tap on the field puts the caret after its text.
    if (selected) {
        selection = this;
        mCaret = UITextLayout::Utf16Length(mValue);
    }
    else if (selection == this) selection = nullptr;
    UpdateLabel();
}

void UIInput::Start() {
    started_ = true;
    UpdateLabel();
}

// Several keys going down in one frame are applied in the order of kEditKeys, each to the result
// of the one before.
void UIInput::Update() {
    if (selection != this) return;
    for (engine::KeyCode key : kEditKeys)
        if (engine::Input::GetKeyDown(key)) ProcessKey(key);
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    // Set before the early returns so that it follows each change; an empty secret field shows its
    // default text, which needs no mask.
    l->maskedInDump = secret && !mValue.empty();
    if (mValue.empty()) {
        l->SetText(mDefaultText);
        return;
    }
    if (inputType == InputType::Password) {
        // One star per UTF-16 unit, so an emoji shows as two; UIDump masks by the same count.
        int n = UITextLayout::Utf16Length(mValue);
        l->SetText(std::string(size_t(n), '*'));
        return;
    }
    l->SetText(mValue);
}
