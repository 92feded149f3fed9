#pragma once
// A box tip with a heading, a text and a sure and a cancel button. Partial: the tips layer
// completes it.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class UIToolBoxTip : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<UILabel> nameLab;   // heading
    engine::Ref<UILabel> titleLab;  // text

    // Shows the box; either button hides it and then runs its action when one is given.
    void Show(const std::string& name, const std::string& title, std::function<void()> sure,
              std::function<void()> cancel);
    void OnClickSure();
    void OnClickCancel();

private:
    std::function<void()> sure_;
    std::function<void()> cancel_;
};
