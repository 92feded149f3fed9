#pragma once
// A one-line message that rises and fades out as its time runs down.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class ToolQuickTip : public engine::Behaviour {
public:
    void Show(const std::string& msg, float time);
    void Hide();
    // One animation step of the current frame's time step; its driver calls it each frame.
    void UpdateState();

    engine::Ref<UILabel> lab;
    float statetime = 0;
};
