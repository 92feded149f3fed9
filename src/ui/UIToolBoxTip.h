#pragma once
// The plain two-button box: a name line, a message, confirm and cancel; no link to the rest of
// the tips layer (the exit control's quit question).
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class UIToolBoxTip : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<UILabel> titleName;  // the name line
    engine::Ref<UILabel> labTitle;   // the message
    // Replaced outright by each show: an absent callback clears the held one.
    std::vector<std::function<void()>> ActionOnSure;
    std::vector<std::function<void()>> ActionOnCancel;

    // Shows the box; either button hides it and then runs its action when one is given.
    void Show(const std::string& name, const std::string& title, std::function<void()> sure,
              std::function<void()> cancel);
    void OnClickSure();
    void OnClickCancel();
};
