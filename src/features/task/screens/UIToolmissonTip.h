#pragma once
// A small task tip: a text and two ways to close it, both of which give the joystick back
// when no panel is open.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class UIToolmissonTip : public engine::Behaviour {
public:
    engine::Ref<UILabel> Desc;

    void Show(int id, bool isshow);
    void OnCklickSure();
    void Close();
};
