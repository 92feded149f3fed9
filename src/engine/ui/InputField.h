#pragma once
// The engine's built-in text input: its text (limited to characterLimit UTF-16 units when
// above 0), onValueChanged on each change and onEndEdit when editing ends. A password field
// shows, and dumps, its text masked.
#include <string>

#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Password = 7 };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    ControlEvent<const std::string&> onValueChanged;
    ControlEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Typed text appended at the end, then editing ends (a scripted "type into").
    void Type(const std::string& text);
    void EndEdit() { onEndEdit.Invoke(text_); }
    // The text as the screen shows it.
    std::string shownText() const;

private:
    friend struct InputFieldFields;
    std::string text_;
};

}  // namespace engine
