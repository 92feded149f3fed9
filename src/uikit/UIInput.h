#pragma once
// A text field. Selecting it (a tap) makes it current; typed text goes through the character
// limit (UTF-16 units) and the validation; Submit runs onSubmit, every change runs onChange,
// each with UIInput::current set. The label shows the value, or the default text when empty.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventReceiver.h"

class UILabel;

class UIInput : public engine::Behaviour, public UIEventReceiver {
public:
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class Validation { None = 0, Integer = 1, Float = 2, Alphanumeric = 3, Username = 4, Name = 5 };
    enum class KeyboardType { Default = 0, ASCIICapable = 1, NumbersAndPunctuation = 2, URL = 3, NumberPad = 4,
                              PhonePad = 5, NamePhonePad = 6, EmailAddress = 7 };

    static UIInput* current;
    static UIInput* selection;

    engine::Ref<UILabel> label;
    InputType inputType = InputType::Standard;
    // A secret (identity-card number, phone number): shown in clear on the screen like any
    // text, but masked like a password in the screen dump, its label's line included.
    bool secret = false;
    KeyboardType keyboardType = KeyboardType::Default;
    Validation validation = Validation::None;
    int characterLimit = 0;  // 0: none
    std::string savedAs;
    std::vector<EventDelegate> onSubmit;
    std::vector<EventDelegate> onChange;

    const std::string& value() const { return mValue; }
    void SetValue(std::string v);
    const std::string& defaultText() const { return mDefaultText; }
    void SetDefaultText(std::string t);
    bool isSelected() const;
    void SetIsSelected(bool on);

    // Appends typed text (validated and limited).
    void Insert(const std::string& text);
    void Submit();
    void RemoveFocus() { SetIsSelected(false); }
    // The text as validation lets it through.
    std::string Validate(const std::string& text) const;

    void OnSelect(bool selected) override;
    void Start() override;

    std::string mValue;
    std::string mDefaultText;

private:
    void UpdateLabel();
    bool started_ = false;
};
