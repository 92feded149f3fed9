#pragma once
// A text field. Selecting it (a tap) makes it current; typed text goes in at the caret through
// the character limit (UTF-16 units) and the validation; Submit runs onSubmit, every change
// runs onChange, each with UIInput::current set. The label shows the value, or the default
// text when empty. While selected it takes the editing keys of a phone keyboard: Backspace
// deletes the character before the caret, Delete the one after, the arrows move the caret.
// The caret counts UTF-16 units, as the limit does, and never stops inside a character.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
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
    // Replaces the value; the caret goes to its end.
    void SetValue(std::string v);
    // The caret in UTF-16 units from the start of the value.
    int caret() const { return mCaret; }
    // Moves the caret, clamped to the value and to the start of the character it falls in.
    void SetCaret(int units);
    const std::string& defaultText() const { return mDefaultText; }
    // True until the value first changes (typed, deleted or set): the field still shows its
    // prompt as it was laid out, where an emptied one shows it again after an edit.
    bool untouched() const { return mUntouched; }
    void SetDefaultText(std::string t);
    bool isSelected() const;
    void SetIsSelected(bool on);

    // Typed text at the caret (validated; what the limit leaves no room for is dropped).
    void Insert(const std::string& text);
    // An editing key (Backspace, Delete, LeftArrow, RightArrow); false for any other key.
    bool ProcessKey(engine::KeyCode key);
    void Submit();
    void RemoveFocus() { SetIsSelected(false); }
    // The text as validation lets it through.
    std::string Validate(const std::string& text) const;

    void OnSelect(bool selected) override;
    void Start() override;
    void Update() override;

    std::string mValue;
    std::string mDefaultText;

private:
    void UpdateLabel();
    // Sets the value with the caret at caretBytes (a byte offset into v) and runs onChange.
    void Change(std::string v, size_t caretBytes);
    int mCaret = 0;
    bool mUntouched = true;
    bool started_ = false;
};
