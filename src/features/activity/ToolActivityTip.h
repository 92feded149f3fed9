#pragma once
// The daily-activity tip window; entering a map closes it. Partial: its feature completes it (the
// shown activity's texts, rewards and buttons); the tips layer holds the one instance.
#include "engine/object/Behaviour.h"

class ToolActivityTip : public engine::Behaviour {
public:
    // Shows or hides the window (the activity's contents come with the feature).
    void Show(bool isshow, int actid);
    void OnClickClose();
};
