/*
 * Declares an info box with two labels and two Show overloads, one for content and one for
 * visibility.
 */
#pragma once
// A title-and-text info box.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class UIToolInfoTip : public engine::Behaviour {
public:
    void Show(const std::string& title, const std::string& info);
    void Show(bool isShow);

    engine::Ref<UILabel> labTitle;
    engine::Ref<UILabel> labExplane;
};
