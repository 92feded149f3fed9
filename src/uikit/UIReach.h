#pragma once
// What a finger can do with the controls a player sees under one object (a panel, a tip, a
// screen): every active button, toggle, input, event listener and drag area needs a collider of
// its own, a centre on the screen that a finger at it reaches (the control or one of its
// children), and something that answers the tap. A control is not at fault when a panel opened
// over it, or a pop-up's modal mask, lies on top, nor when its panel's clip hides it (a row
// scrolled away); a template marks a control its game leaves without an answer with a
// UITapLeftOpen component that says why.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class UITapLeftOpen : public engine::Behaviour {
public:
    std::string why;
};

struct UIReachFault {
    std::string path;  // the control's path from the scene root
    std::string what;  // why a finger cannot use it
};

std::vector<UIReachFault> UIReachFaults(engine::Ref<engine::GameObject> root);

// The screen-wide mask of a pop-up the object does not belong to that lies on top where a finger
// aims at it (null when none): the pop-up goes before the object takes a finger.
engine::Ref<engine::GameObject> UIModalCover(engine::GameObject& go);

// A control the game switched off (its collider turned off: greyed, locked, a guide step that
// takes no tap anywhere): it takes no tap on purpose.
bool UISwitchedOff(engine::GameObject& go);
