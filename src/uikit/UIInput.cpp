#include "uikit/UIInput.h"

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

UIInput* UIInput::current = nullptr;
UIInput* UIInput::selection = nullptr;

namespace {
// Cuts a UTF-8 text after limit UTF-16 units, never inside a character.
std::string CutUnits(const std::string& s, int limit) {
    int units = 0;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        int u = len == 4 ? 2 : 1;
        if (units + u > limit) break;
        units += u;
        i += len;
    }
    return s.substr(0, i);
}
}  // namespace

void UIInput::SetValue(std::string v) {
    if (characterLimit > 0 && UITextLayout::Utf16Length(v) > characterLimit) v = CutUnits(v, characterLimit);
    if (v == mValue) {
        UpdateLabel();
        return;
    }
    mValue = std::move(v);
    UpdateLabel();
    UIInput* prev = current;
    current = this;
    EventDelegate::Execute(onChange);
    current = prev;
}

void UIInput::SetDefaultText(std::string t) {
    mDefaultText = std::move(t);
    UpdateLabel();
}

bool UIInput::isSelected() const { return selection == this; }

void UIInput::SetIsSelected(bool on) {
    if (on) {
        if (!isSelected()) UICamera::SetSelectedObject(gameObject());
    } else if (isSelected()) {
        UICamera::SetSelectedObject({});
    }
}

std::string UIInput::Validate(const std::string& text) const {
    if (validation == Validation::None) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        auto uc = static_cast<unsigned char>(c);
        switch (validation) {
            case Validation::Integer:
                if ((c >= '0' && c <= '9') || (c == '-' && out.empty() && mValue.empty())) out += c;
                break;
            case Validation::Float:
                if ((c >= '0' && c <= '9') || (c == '-' && out.empty() && mValue.empty()) ||
                    (c == '.' && (mValue + out).find('.') == std::string::npos))
                    out += c;
                break;
            case Validation::Alphanumeric:
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) out += c;
                break;
            case Validation::Username:
                if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '_') out += c;
                else if (c >= 'A' && c <= 'Z') out += char(c - 'A' + 'a');
                break;
            case Validation::Name:
                if (uc >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\'') out += c;
                break;
            default: out += c;
        }
    }
    return out;
}

void UIInput::Insert(const std::string& text) {
    std::string add = Validate(text);
    if (add.empty()) return;
    SetValue(mValue + add);
}

void UIInput::Submit() {
    UIInput* prev = current;
    current = this;
    EventDelegate::Execute(onSubmit);
    current = prev;
}

void UIInput::OnSelect(bool selected) {
    if (selected) selection = this;
    else if (selection == this) selection = nullptr;
    UpdateLabel();
}

void UIInput::Start() {
    started_ = true;
    UpdateLabel();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    l->maskedInDump = secret && !mValue.empty();
    if (mValue.empty()) {
        l->SetText(mDefaultText);
        return;
    }
    if (inputType == InputType::Password) {
        int n = UITextLayout::Utf16Length(mValue);
        l->SetText(std::string(size_t(n), '*'));
        return;
    }
    l->SetText(mValue);
}
